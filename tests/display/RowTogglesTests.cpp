// The row's switches on the simulated frame clock: the map switch by car status, the two-state button's
// events, and the background button's clicked colour, whose later click is not cut short by an
// earlier click's time.
#include "display/toggles/BackgroundComponentButton.h"
#include "display/toggles/OnOffButton.h"
#include "display/toggles/PositionZComponent.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "tests/display/DisplayCellFixture.h"
#include "ui/kit/SimpleButtonComponent.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;

namespace {

struct RowToggles : DisplayCells {
    // A component of type C over a clickable child; the child's engine button is answered.
    template <class C> std::pair<C*, engine::Button*> MakeClickable(const std::string& name) {
        // SetActive(true) runs last, so when the component wakes its clickable child and both
        // button components are already in place. The returned pointers own nothing, because the
        // components belong to their game objects.
        C& component = MakeInactive<C>(name);
        engine::GameObject& child = engine::GameObject::Create("Button", &component.gameObject());
        auto& button = child.AddComponent<engine::Button>();
        child.AddComponent<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>();
        component.gameObject().SetActive(true);
        return {&component, &button};
    }
};

} // namespace

TEST_F(RowToggles, TheMapSwitchFollowsTheCarsStatus) {
    // The clicks come first, then the status changes to later. The expected events also count the
    // one fired by SetIsOn when startOn is set, so a car that starts on and then stops gives
    // {true, false}.
    struct Case {
        const char* what;
        PositionStatus status;
        bool startOn;
        int clicks;
        PositionStatus later;
        bool on;
        std::vector<bool> events;
    };
    const std::vector<Case> cases{
        {"a click switches a car on track on", PositionStatus::OnTrack, false, 1, PositionStatus::OnTrack, true, {true}},
        {"two clicks switch it off again", PositionStatus::InPit, false, 2, PositionStatus::InPit, false, {true, false}},
        {"a stopped car's switch ignores clicks", PositionStatus::Stopped, false, 1, PositionStatus::Stopped, false, {}},
        {"a car that stops is switched off once", PositionStatus::OnTrack, true, 0, PositionStatus::Stopped, false, {true, false}},
        {"and stays off when it comes back", PositionStatus::OnTrack, true, 0, PositionStatus::Withheld, false, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [toggle, button] = MakeClickable<PositionZComponent>(c.what);
        std::vector<bool> events;
        toggle->OnIsOnChanged.AddListener([&](bool on) { events.push_back(on); });
        auto status = std::make_shared<PositionZVO>();
        status->SetStatus(c.status);
        toggle->SetData(status);
        // The listener is already attached, so this call records the first true of the rows that
        // start on.
        if (c.startOn) toggle->SetIsOn(true);
        Step();
        for (int i = 0; i < c.clicks; ++i) {
            button->onClick.Invoke();
            // Each click gets a frame of its own, so two clicks are seen as on and then off.
            Step();
        }
        // The status object handed over in SetData is changed in place, with no second SetData, so
        // the switch has to notice the change by itself.
        status->SetStatus(c.later);
        Step();
        // Withheld also marks the row in which the car comes back: one frame withheld, then one on
        // track. The switch must go off in the first and fire nothing in the second.
        if (c.later == PositionStatus::Withheld) {
            status->SetStatus(PositionStatus::OnTrack);
            Step();
        }
        EXPECT_EQ(toggle->IsOn(), c.on);
        // Comparing the whole list catches a repeated event, which the final IsOn value would not
        // show.
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(RowToggles, SettingTheSameValueStillFiresOnlyWhereSaid) {
    auto [toggle, button] = MakeClickable<PositionZComponent>("Map");
    int changes = 0;
    toggle->OnIsOnChanged.AddListener([&](bool) { ++changes; });
    // A frame passes before the set, so that the IsValid check below reflects SetIsOn and not a
    // first validation still to come.
    Step();
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, 0) << "the map switch set to its value fires nothing";
    EXPECT_FALSE(toggle->IsValid()) << "but invalidates";

    auto [onOff, onOffButton] = MakeClickable<OnOffButton>("OnOff");
    std::vector<SwitchState> states;
    onOff->OnStateChanged.AddListener([&](SwitchState s) { states.push_back(s); });
    // The set records Off, the first click flips the state to On, and the click after
    // IsInteractive is cleared adds nothing, which leaves {Off, On}.
    onOff->SetState(SwitchState::Off);
    onOffButton->onClick.Invoke();
    onOff->IsInteractive = false;
    onOffButton->onClick.Invoke();
    EXPECT_EQ(states, (std::vector<SwitchState>{SwitchState::Off, SwitchState::On}))
        << "the two-state button fires on every set; a click flips it only while interactive";
}

TEST_F(RowToggles, ALaterClickKeepsItsClickedColourForItsWholeTime) {
    const engine::Color clicked(1, 0, 0, 1), regular(0, 0, 1, 1), inactive(0.5f, 0.5f, 0.5f, 1);
    auto& object = engine::GameObject::Create("Zoom", &root);
    object.SetActive(false);
    auto* button = &object.AddComponent<engine::Button>();
    auto& image = object.AddComponent<engine::Image>();
    auto* background = &object.AddComponent<BackgroundComponentButton>();
    object.SetActive(true);
    background->texture = &image;
    background->clikedColour = clicked;
    background->regularColour = regular;
    background->inactiveColour = inactive;
    // The engine button's colour fade (0.1 s unless set) is the clicked colour's time.
    EXPECT_FLOAT_EQ(background->fadeDuration, 0.1f);
    Step();
    EXPECT_EQ(image.color(), regular);

    struct Moment {
        double at;
        bool click;
        engine::Color colour;
    };
    // With 0.1 s per click, the first click's time ends at 0.10 and the second's at 0.15. The
    // check at 0.12 falls between them, so a colour reset still tied to the first click would show
    // there as the regular colour.
    const std::vector<Moment> timeline{
        {0.00, true, clicked},
        {0.05, true, clicked},  // a second click during the first one's time
        {0.12, false, clicked}, // the first click's time is up, the second's is not
        {0.20, false, regular},
    };
    const double start = engine::Time::timeAsDouble();
    for (const auto& moment : timeline) {
        SCOPED_TRACE(moment.at);
        // The clock only moves forward, so the moments must be in rising order. At 0.00 no step is
        // taken, and the first click comes at once.
        while (engine::Time::timeAsDouble() - start < moment.at)
            loop.Step(0.01);
        // No frame runs between a click and the colour check, so the click itself has to set the
        // colour.
        if (moment.click) button->onClick.Invoke();
        EXPECT_EQ(image.color(), moment.colour);
    }

    // This click starts a new clicked time, so the inactive colour has to replace the clicked one
    // while that time is still running.
    button->onClick.Invoke();
    background->SetInteractable(false);
    Step();
    EXPECT_EQ(image.color(), inactive) << "a button that cannot be used shows so at once";
}
