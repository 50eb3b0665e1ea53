// The settings screen on a session page: the page's settings button opens it in the popup on the
// stored settings, a second open keeps the one on show, and its close button takes it away, storing
// the settings as it goes; as a navigator's tab it stores them when the navigator replaces it.
#include "PageFixture.h"
#include "engine/canvas/Button.h"
#include "engine/platform/SettingsStore.h"
#include "pages/footer/header/TaskBarComponent.h"
#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/settings/SettingsPopup.h"
#include "pages/settings/SettingsService.h"
#include "pages/settings/SettingsTabView.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/localisation/display/LocalisedText.h"
#include "views/kit/PopupComponent.h"

#include <boost/json/parse.hpp>

using namespace pagetest;
using namespace Korvane;
using Korvane::Common::UI::Components::Common::PopupComponent;

namespace {

// These tests drive the settings screen through the page's own buttons, or through a navigator's
// tab factory, and then read the settings store to see what closing wrote. A test opens the page
// first, because the helpers search below the current page context. They look the components up
// again at each call, since clicks create and destroy the screen. The store is shared by the whole
// process, so the tests that read it back delete the key when they finish.
class SettingsPopupTest : public PageTest {
protected:
    // Gives null both when no page is open and when the page lacks the component, so callers
    // assert on the result before using it.
    template <class T> static T* Find() {
        auto* page = SessionPageScenes::Context();
        return page ? page->gameObject().GetComponentInChildren<T>() : nullptr;
    }
    // The frame after the click lets the popup open or close before the caller counts screens. A
    // missing button ends this helper, not the test that called it.
    template <class Button> void Click() {
        auto* button = Find<Button>();
        ASSERT_NE(button, nullptr);
        button->Button()->onClick.Invoke();
        Frames(1);
    }
    // Counts instead of finding one, so that a second screen stacked on the first would show up as
    // 2.
    static std::size_t Screens() {
        return SessionPageScenes::Context()->gameObject().GetComponentsInChildren<SettingsTabView>().size();
    }
};

} // namespace

TEST_F(SettingsPopupTest, TheSettingsButtonOpensTheScreenOnceAndItsCloseButtonStoresAndCloses) {
    // Stored before Open, because the page loads its settings while it opens.
    engine::SettingsStore::Default().SetString(SettingsService::SettingsFileName, R"({"TeamRadioVolume":0.3})");
    Open("RaceSessionPage");
    auto settings = PageSingleton<SettingsViewModel>();
    ASSERT_TRUE(settings);
    // The popup itself belongs to the page and exists before any click; what the button adds is
    // the screen inside it.
    ASSERT_NE(Find<PopupComponent>(), nullptr);
    EXPECT_EQ(Screens(), 0u);

    settings->SetTeamRadioVolume(0.9f); // a live change the screen opens without
    Click<SettingsButton>();
    EXPECT_EQ(Screens(), 1u);
    // Each authored label follows its key (this page has no texts loaded, so the key is what shows it).
    const auto key = [](const char* name) -> std::string {
        using Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText;
        // A missing node and a node without a localised text both answer "(none)", so a failed
        // comparison prints that instead of crashing on a null pointer.
        auto& page = SessionPageScenes::Context()->gameObject();
        auto* node = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(page, name);
        auto* text = node ? node->GetComponent<LocalisedText>() : nullptr;
        return text ? text->ResourceKey() : "(none)";
    };
    EXPECT_EQ(key("Title"), "Application.Settings.Title");
    EXPECT_EQ(key("HideBlueFlagsLabel"), "Application.Settings.HideBlueFlags");
    Click<SettingsButton>();
    EXPECT_EQ(Screens(), 1u) << "a second open keeps the screen on show";

    // Set on the model alone. The text stored at the start has no HideBlueFlags member, so unless
    // closing rewrites it, the lookup with at() below throws.
    settings->SetHideBlueFlags(true);
    Click<CloseSettingsModalButton>();
    EXPECT_EQ(Screens(), 0u);
    // The popup component outlives its content: it is still found here, with an empty body.
    EXPECT_EQ(Find<PopupComponent>()->BodyPrototypeInstance(), nullptr);
    const auto stored = boost::json::parse(
        engine::SettingsStore::Default().GetString(SettingsService::SettingsFileName)).as_object();
    EXPECT_TRUE(stored.at("HideBlueFlags").as_bool()) << "closing stores";
    engine::SettingsStore::Default().DeleteKey(SettingsService::SettingsFileName);
}

// Every settings button on the page takes the one route to the popup.
TEST_F(SettingsPopupTest, EveryGearOnThePageOpensTheScreen) {
    using Korvane::Common::UI::Components::Inputs::SimpleButtonComponent;
    // The task bar is entered even if no button is found below it, so the pointer may be null; the
    // loop asserts on it before the click.
    const auto gears = [] {
        auto& page = SessionPageScenes::Context()->gameObject();
        std::vector<std::pair<std::string, SimpleButtonComponent*>> found;
        if (auto* top = page.GetComponentInChildren<SettingsButton>(true)) found.emplace_back("top bar", top);
        if (auto* bar = page.GetComponentInChildren<Header::TaskBarComponent>(true))
            found.emplace_back("task bar", bar->gameObject().GetComponentInChildren<SimpleButtonComponent>(true));
        return found;
    };
    Open("RaceSessionPage");
    ASSERT_EQ(gears().size(), 2u) << "the top bar's and the footer's task bar's gear";
    // The list is built once for the loop, so both gears have to outlive the opening and closing
    // of the popup.
    for (const auto& [where, gear] : gears()) {
        ASSERT_NE(gear, nullptr) << where;
        EXPECT_EQ(Screens(), 0u) << where;
        // Invoked on this gear directly, as Click<SettingsButton> would press the one Find returns
        // on both rounds.
        gear->Button()->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(Screens(), 1u) << where;
        // Closes the screen so that the next gear starts from a count of zero.
        Click<CloseSettingsModalButton>();
    }
}

TEST_F(SettingsPopupTest, AsANavigatorsTabTheScreenIsMadeByTheTabFactoryAndStoresWhenReplaced) {
    Open("RaceSessionPage");
    auto* navigator = Find<LeaderboardNavigatorView>();
    ASSERT_NE(navigator, nullptr);
    auto tab = std::make_shared<LeaderboardTabConfig>();
    // This prototype is what makes the factory build a settings screen; the cast below gives null
    // for other content.
    tab->TabViewPrototype = SettingsPopup::Tab;
    tab->RecordAnalytics = false;
    navigator->Config()->TabViewConfigs.push_back(tab); // among the navigator's tabs
    // A parent of its own lets the test destroy the tab's content while the page and its settings
    // model stay alive.
    auto& parent = engine::GameObject::Create("Tabs", &navigator->gameObject());
    const auto made = navigator->NavigatorContentFactory(std::shared_ptr<INavigatorContent>(tab), parent);
    auto* screen = made.As<SettingsTabView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Config(), tab);
    Frames(1);
    PageSingleton<SettingsViewModel>()->SetHideStoppedCars(true);
    // Stands in for the navigator replacing the tab. The destruction completes within the call, so
    // the store can be read on the next line without waiting for a frame.
    engine::Object::DestroyImmediate(&parent);
    const auto stored = boost::json::parse(
        engine::SettingsStore::Default().GetString(SettingsService::SettingsFileName)).as_object();
    EXPECT_TRUE(stored.at("HideStoppedCars").as_bool()) << "replaced, the tab stores";
    engine::SettingsStore::Default().DeleteKey(SettingsService::SettingsFileName);
}
