/*
 * Makes nav-bar controllers from prototypes and carries changes of their views and index. A new
 * view list rebuilds the offer, while a new index starts a timing coroutine and then tells the
 * listeners. The coroutine waits a few frames, measures the time passed on two clocks and
 * dispatches one monitoring record. The current tab goes into both the record's name and the
 * event, so it has to be set before the index it belongs to.
 */
#include "ui/navigation/NavbarController.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/navigation/MonitoringEventMessage.h"

#include <boost/json/object.hpp>

namespace Quillory::Sprigo::UI::Component::Navigation {

NavbarController* NavbarController::InstantiateController(const std::string& prototype,
                                                          engine::GameObject& parent) {
    engine::GameObject* copy = UI::Authoring::PrototypeRegistry::Instantiate(prototype, &parent);
    if (!copy) return nullptr;
    auto* made = copy->GetComponent<NavbarController>();
    if (!made) {
        engine::Log::Warning("[{0}] InstantiateController() {1} carries no nav-bar controller",
                             parent.ToString(), prototype);
        return nullptr;
    }
    return made->Instantiated(parent);
}

NavbarController* NavbarController::Instantiated(engine::GameObject&) {
    SessionPageViewModelOnNavigationSelectedIndexChanged(selectedIndex);
    return this;
}

void NavbarController::SetViews(Content::NavigatorContentList views) {
    if (!Change(_views, std::move(views))) return;
    // _views already holds the new list here, so an override of DestroyViews has to work from what
    // it built, not from _views.
    DestroyViews();
    CreateViews(_views);
}

void NavbarController::SetSelectedIndex(int value) {
    if (!Change(selectedIndex, value)) return;
    SessionPageViewModelOnNavigationSelectedIndexChanged(value);
    OnViewIndexChanged.Invoke(value, _currentTab);
}

void NavbarController::SetCurrentTab(const TabName& value) {
    Change(_currentTab, value);
}

void NavbarController::SessionPageViewModelOnNavigationSelectedIndexChanged(int selectedTabIndex) {
    // Index 2 with the current tab Map gives tab-2-Map. The text is fixed here, so a later change
    // of tab does not alter the record.
    std::string tab = engine::Format("tab-{0}-{1}", selectedTabIndex, _currentTab.value_or(""));
    StartRoutine(MonitorTabChange(tab));
    engine::Log::Info("monitoring tab change {0}", tab);
}

// The tab is taken by value so that the coroutine keeps its own copy; the caller's string is gone
// before the wait ends.
engine::Routine NavbarController::MonitorTabChange(std::string tab) {
    const float startRealTime = engine::Time::realtimeSinceStartup();
    const float startGameTime = engine::Time::time();
    const std::int64_t startFrame = engine::Time::frameCount();
    // Started in frame 100, the loop ends in frame 106.
    while (engine::Time::frameCount() - startFrame < TabChangeFrames)
        co_await engine::EndOfFrame{};
    const float tabChangeTime = engine::Time::time() - startGameTime;
    const float realTime = engine::Time::realtimeSinceStartup() - startRealTime;
    boost::json::object record;
    record["TabName"] = tab;
    record["TabChangeTime"] = tabChangeTime;
    record["RealTime"] = realTime;
    Dispatcher(Korvane::MonitoringEventMessage::InstanceOf()
                   ->SetEventName("Tab_Change")
                   ->SetEventData(engine::json::Write(record)));
    engine::Log::Info(engine::Format("Tab change time={0} real={1} {2}", tabChangeTime, realTime, tab));
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
