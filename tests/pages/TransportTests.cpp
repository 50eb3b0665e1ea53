// The footer's transport and marker timelines, and the footer view's visibility rules, on the authored
// footer prototype: sliders in whole seconds, drags that seek and log, play/pause with the rebuild
// request, marker widths and reuse.
#include "engine/assets/Addressables.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/platform/Application.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/ContextTestSupport.h"
#include "pages/footer/FooterPrototypes.h"
#include "pages/footer/FooterView.h"
#include "pages/footer/FooterViewController.h"
#include "pages/footer/ScrubberTimelineComponent.h"
#include "pages/footer/TransportComponent.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "playback/clock/WallClock.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/look/Theme.h"

using namespace frameworktest;
using namespace Korvane;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Runs the authored footer against a playback model and a wall clock that the tests control, then
// checks sliders, visibility, logs and marker widths. Requests enter through the models, the
// slider events or messages on the page's dispatcher, and a listener in the same context hears
// what the footer sends back. The listener is created by the context and not by the test, so what
// it hears is kept in these statics, which SetUp clears. The timeline tests build on the same
// fixture but fix the track's width and the session's length, so that each marker width can be
// worked out by hand.
struct Heard {
    static inline std::vector<std::string> logs;
    static inline int rebuilds = 0;
};

class FooterListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(HearLog, HearRebuild))

public:
    void HearLog(const LogAnalyticsMessage& message) {
        // Logs of other types are ignored. A seek log carries a race state as well, which is
        // joined to its action with a space, as in "Kvscrubberinteraction SafetyCar".
        if (auto* log = dynamic_cast<const InteractionPageAnalyticsLog*>(message.Log.get())) {
            auto* seek = dynamic_cast<const ScrubberEventSeekLog*>(log);
            Heard::logs.push_back(seek ? log->ActionType + " " + seek->State : log->ActionType);
        }
    }
    void HearRebuild(const RebuildSessionAsItHappenedEvents& message) {
        // The same message type both asks for a rebuild and announces that it is prepared. Only
        // the requests are counted, so the announcements sent by the timeline tests add nothing.
        if (!message.Prepared) ++Heard::rebuilds;
    }
};

// Gives the event its offset from the session start and the matching absolute time, so the two
// always agree: 600 seconds after a start at 14:00 is 14:10.
std::shared_ptr<TimelineEventVO> Event(TimelineEventType type, double seconds, DateTime first) {
    auto event = TimelineEventVO::InstanceOf();
    event->SetTimestamp(TimeSpan::FromSeconds(seconds)).SetEventTime(first + TimeSpan::FromSeconds(seconds)).SetSate(type);
    return event;
}

// The models are created by the fixture and mapped as instances, so tests can change them
// directly. The footer is instantiated last in SetUp, once the context is up and the playback has
// a duration.
class FooterViewTest : public FrameworkTest {
protected:
    void SetUp() override {
        engine::Application::SetStreamingAssetsPath(TIMING_CONTENT_DIR);
        // Addressables, the theme, the clock source and the prototype registry are all static
        // state, so they are set or cleared before anything is built.
        engine::Addressables::Reset();
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        Header::HeaderPrototypes::Register();
        FooterPrototypes::Register();
        // The source reads the member on every call, so a test moves the clock by assigning to
        // now.
        WallClock::SetSource([this] { return now; });
        Heard::logs.clear();
        Heard::rebuilds = 0;
        page = &MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<PlaybackModel>(playback);
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<StreamFeeds::OmbrixService>();
                t.MapSingleton<StreamFeeds::IOmbrixService, StreamFeeds::OmbrixService>();
                t.MapSingleton<PlaybackController>(controller);
                t.MapSingleton<SessionPageViewModel>();
                t.MapSingleton<RaceStateModel>(raceState);
                t.MapSingleton<FooterViewModel>(footer);
                t.MapSingleton<FooterViewController>();
                t.MapSingleton<FooterListener>();
            };
        });
        Frames(1);
        // The fraction in 5400.7 lets the slider test tell whole seconds from raw values. The last
        // update equals the clock, so no time has passed since it.
        playback->SetDuration(5400.7).SetLastUpdated(now);
        root = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(FooterView::Prototype, &page->gameObject());
        Frames(2);
        view = root->GetComponent<FooterView>();
        transport = root->GetComponentInChildren<TransportComponent>(true);
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        // The source captures this fixture, so it has to go before the fixture does. It is removed
        // after the base teardown, which leaves the clock readable while the context is being
        // taken down.
        WallClock::SetSource(nullptr);
        for (const auto& name : Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Names())
            Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Unregister(name);
    }
    engine::Slider& Slider(const engine::Ref<engine::Slider>& slider) { return *slider.Get(); }
    // Acts out a whole drag by hand. The start value is set before the begin event and the end
    // value before the end event, so the handlers find the handle where a real drag would have it.
    void Drag(float from, float to) {
        auto& position = Slider(transport->CurrentTimeSlider);
        position.SetValue(from);
        position.onBeginDrag.Invoke();
        position.SetValue(to);
        position.onEndDrag.Invoke();
    }
    // Sends on the page context's own dispatcher, where the footer's parts and the listener hear
    // it.
    void Send(const Messaging::MessagePtr& message) { Messaging::SendUsing(message, page->GetMessageDispatcher()); }

    // Each test starts at 15:00 UTC on a fixed day, so no result depends on the machine's clock.
    DateTime now = DateTime(2026, 5, 1, 15, 0, 0, 0, engine::DateTimeKind::Utc);
    std::shared_ptr<PlaybackModel> playback = std::make_shared<PlaybackModel>();
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<PlaybackController> controller = std::make_shared<PlaybackController>();
    std::shared_ptr<RaceStateModel> raceState = std::make_shared<RaceStateModel>();
    std::shared_ptr<FooterViewModel> footer = std::make_shared<FooterViewModel>();
    TestContext* page = nullptr;
    engine::GameObject* root = nullptr;
    FooterView* view = nullptr;
    TransportComponent* transport = nullptr;
};

TEST_F(FooterViewTest, SlidersShowWholeSecondsAndHoldStillWhileTheClockScrubs) {
    ASSERT_NE(transport, nullptr);
    // With 100.2 seconds travelled, the timeline slider is expected to show what is left of the
    // duration, not the travelled part.
    playback->SetMaxTravelledTime(100.2);
    playback->SetCurrentTime(61.9);
    Frames(1);
    for (const auto* slider : {&transport->RealTimeSlider, &transport->CurrentTimeSlider, &transport->TimelineSlider})
        EXPECT_EQ(Slider(*slider).maxValue(), 5400);
    EXPECT_EQ(Slider(transport->CurrentTimeSlider).value(), 61);
    EXPECT_EQ(Slider(transport->TimelineSlider).value(), 5300); // floor(5400.7 - 100.2)
    EXPECT_EQ(Slider(transport->RealTimeSlider).value(), 5400);

    playback->SetPlayState(PlayState::Scrubbing);
    // Both the duration and the current time change while scrubbing. Without the hold the axis
    // would become 6000 and the handle would move to 70.
    playback->SetDuration(6000).SetCurrentTime(70);
    // Moving the clock as well gives the live edge a reason to advance, so its unchanged value
    // below is a real check.
    now = now + TimeSpan::FromSeconds(1);
    Frames(1);
    EXPECT_EQ(Slider(transport->CurrentTimeSlider).maxValue(), 5400) << "scrubbing keeps the axis";
    EXPECT_EQ(Slider(transport->CurrentTimeSlider).value(), 61);
    EXPECT_EQ(Slider(transport->RealTimeSlider).value(), 5400) << "the live edge is clamped to the kept axis";
}

TEST_F(FooterViewTest, ADragSeeksAndLogsItsDirectionAndTheRaceState) {
    struct Row {
        float from, to;
        RaceState state;
        std::vector<std::string> logs;
    } rows[] = {
        {100, 80, RaceState::AllClear, {"sessionRewind"}},
        {100, 100, RaceState::AllClear, {"sessionRewind"}},
        {100, 130, RaceState::AllClear, {"sessionForward"}},
        {100, 130, RaceState::SafetyCar, {"sessionForward", "Kvscrubberinteraction SafetyCar"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.to);
        Heard::logs.clear();
        Heard::rebuilds = 0;
        raceState->SetRaceState(row.state);
        std::vector<bool> scrubbing;
        // The listener writes into a vector that belongs to this pass of the loop, so it is
        // removed by its token before the vector goes out of scope.
        auto token = footer->OnScrubberStateChanged.AddListener([&](bool s) { scrubbing.push_back(s); });
        Drag(row.from, row.to);
        footer->OnScrubberStateChanged.RemoveListener(token);
        EXPECT_EQ(Heard::logs, row.logs);
        // The seek lands on the end value of the drag and not on its start or the distance moved.
        EXPECT_EQ(playback->GetCurrentTime(), row.to);
        // Exactly one start and one end: the value changes during the drag do not repeat the
        // scrubbing state.
        EXPECT_EQ(scrubbing, (std::vector<bool>{true, false}));
        EXPECT_EQ(Heard::rebuilds, 2) << "at the begin and the end of the drag";
        EXPECT_FALSE(transport->Scrubbing());
    }
}

TEST_F(FooterViewTest, PlayPauseLogsTogglesTheClockAndAsksForEventsOnlyWhenItPauses) {
    struct Row {
        PlayState before, after;
        const char* log;
        bool transportShown;
        int rebuilds;
    } rows[] = {
        {PlayState::Paused, PlayState::Playing, "sessionPlay", false, 0},
        {PlayState::Playing, PlayState::Paused, "sessionPause", true, 1},
        {PlayState::Buffering, PlayState::Paused, "sessionPause", true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.log);
        // The starting state is set before the records are cleared, so anything it causes is not
        // counted against the button press.
        playback->SetPlayState(row.before);
        Heard::logs.clear();
        Heard::rebuilds = 0;
        transport->HandlePlayPauseButtonPressed();
        EXPECT_EQ(playback->GetPlayState(), row.after);
        EXPECT_EQ(Heard::logs, (std::vector<std::string>{row.log}));
        // Read without running a frame: the visible flag follows the play state at once.
        EXPECT_EQ(transport->IsVisible(), row.transportShown);
        EXPECT_EQ(Heard::rebuilds, row.rebuilds);
    }
}

TEST_F(FooterViewTest, TransportShowsWhenPausedOrUnknownAndOverlaysWithAnOpenToaster) {
    const PlayState states[] = {PlayState::Playing, PlayState::Buffering, PlayState::Paused,
                                PlayState::Unknown, PlayState::Stopped,  PlayState::Scrubbing};
    for (PlayState state : states) {
        SCOPED_TRACE(static_cast<int>(state));
        playback->SetPlayState(state);
        // The flag is checked before any frame and the alpha only after the fade, because hiding
        // changes the flag immediately and the picture gradually.
        EXPECT_EQ(transport->IsVisible(), state == PlayState::Paused || state == PlayState::Unknown);
        EXPECT_TRUE(transport->gameObject().activeSelf()) << "hidden, it stays enabled";
        Frames(10); // past the fade
        EXPECT_EQ(transport->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), transport->IsVisible() ? 1 : 0);
    }

    auto& overlay = engine::GameObject::Create("Overlay", root)
                        .AddComponent<Korvane::Common::UI::Components::Common::OverlayComponent>();
    // This replaces the authored overlay with a plain one, so the visibility rule is tested apart
    // from the prototype's own overlay.
    view->OverlayComponents = {&overlay};
    // The overlay shows when the toaster is open or playback is paused. The first row is the one
    // where neither holds, and the last shows that both together change nothing.
    struct Row {
        bool open;
        PlayState state;
        bool shown;
    } rows[] = {{false, PlayState::Playing, false}, {true, PlayState::Playing, true},
                {false, PlayState::Paused, true},   {true, PlayState::Paused, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.open);
        playback->SetPlayState(row.state);
        footer->SetToasterIsExpanded(row.open);
        Frames(1);
        EXPECT_EQ(overlay.IsVisible(), row.shown);
    }
}

TEST_F(FooterViewTest, OpeningOrClosingTheToasterTogglesTheScrubberPanel) {
    std::vector<bool> scrubber;
    footer->OnScrubberIsExpandedChanged.AddListener([&](bool b) { scrubber.push_back(b); });
    Send(ToasterControlMessage::InstanceOf()->SetToasterAction(ToasterControl::Open));
    // The second open finds the toaster already open and raises no event, which is why three
    // messages give only two entries.
    Send(ToasterControlMessage::InstanceOf()->SetToasterAction(ToasterControl::Open));
    Send(ToasterControlMessage::InstanceOf()->SetToasterAction(ToasterControl::Close));
    EXPECT_EQ(scrubber, (std::vector<bool>{true, false}));
}

// The authored overlay dims the page while the toaster is open or playback paused, and never takes
// the page's taps.
TEST_F(FooterViewTest, TheAuthoredOverlayDimsThePageAndLetsItsTapsThrough) {
    // The overlay comes from the prototype here, so its presence is asserted before the first
    // element is read.
    ASSERT_EQ(view->OverlayComponents.size(), 1u);
    auto* overlay = view->OverlayComponents[0].Get();
    auto* group = overlay->gameObject().GetComponent<engine::CanvasGroup>();
    // The image takes no raycasts in any state, so it lets taps through even while the page is
    // dimmed.
    EXPECT_FALSE(overlay->gameObject().GetComponent<engine::Image>()->raycastTarget());
    // Unlike the transport, the overlay does not count an unknown state as paused: with the
    // toaster closed, its alpha stays 0.
    struct Row {
        bool open;
        PlayState state;
        float alpha;
    } rows[] = {{false, PlayState::Playing, 0}, {true, PlayState::Playing, 1}, {false, PlayState::Paused, 1},
                {false, PlayState::Buffering, 0}, {true, PlayState::Paused, 1}, {false, PlayState::Unknown, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.open << " " << static_cast<int>(row.state));
        playback->SetPlayState(row.state);
        footer->SetToasterIsExpanded(row.open);
        Frames(10); // past the fade
        EXPECT_EQ(group->alpha(), row.alpha);
        // Blocking is checked only where the alpha is 0, since a group that is invisible but still
        // blocks would swallow taps with nothing to be seen.
        EXPECT_FALSE(group->blocksRaycasts() && row.alpha == 0) << "hidden, it lets every tap through";
    }
}

// The drop-down beside the play button names the clock's state; choosing another state asks the clock
// for it, and the drop-down then shows what the clock is in.
TEST_F(FooterViewTest, ThePlayStateDropDownFollowsTheClockAndItsChoiceDrivesIt) {
    auto* choice = view->PlayStateDropdown.Get();
    ASSERT_TRUE(choice && choice->Dropdown() && choice->Caption.Get());
    auto& dropdown = *choice->Dropdown();
    // Looks up the text of the selected option each time, so it tells what the drop-down shows
    // now.
    auto shown = [&] { return dropdown.options()[dropdown.value()].text; };
    for (const char* name : {"Playing", "Buffering", "Paused", "Scrubbing", "Stopped", "Unknown"}) {
        SCOPED_TRACE(name);
        // Here the state is set on the model directly, which accepts Unknown too; the refusal in
        // the rows below concerns a choice made in the drop-down.
        playback->SetPlayState(*PlayStateDropdown::StateNamed(name));
        EXPECT_EQ(shown(), name);
        // The caption is checked by its resource key, for example "Components.PlayState.Paused",
        // so the check does not depend on a language.
        EXPECT_EQ(choice->Caption.Get()->ResourceKey(), std::string("Components.PlayState.") + name);
    }

    struct Row {
        PlayState before;
        const char* chosen;
        PlayState after;
    } rows[] = {
        {PlayState::Playing, "Paused", PlayState::Paused},
        {PlayState::Paused, "Playing", PlayState::Playing},
        {PlayState::Playing, "Stopped", PlayState::Stopped},
        {PlayState::Paused, "Unknown", PlayState::Paused}, // the clock refuses Unknown: back to its state
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        playback->SetPlayState(row.before);
        // The option's index is looked up by name, so the order of the options is free to change.
        // Setting the value acts as the user's choice and reaches the clock.
        dropdown.SetValue(choice->GetValue(row.chosen));
        EXPECT_EQ(playback->GetPlayState(), row.after);
        EXPECT_EQ(shown(), PlayStateDropdown::NameOf(row.after));
        // The expected visibility comes from the view's own static rule, so this checks that the
        // transport follows it after a choice: shown for Paused, hidden for Stopped.
        EXPECT_EQ(transport->IsVisible(), FooterView::ShowsTransport(row.after));
    }
}

// ---- marker timelines

class TimelineTest : public FooterViewTest {
protected:
    void SetUp() override {
        FooterViewTest::SetUp();
        ASSERT_TRUE(transport && transport->timeline);
        track = transport->timeline.Get();
        flags = root->GetComponentInChildren<ScrubberRaceControlFlagTimelineComponent>(true);
        auto* container = track->gameObject().GetComponentInParent<TimelineContainerComponent>();
        // Equal anchors make the size delta the real size, so the width stays 1000 whatever the
        // footer's layout gives the container.
        engine::RectOf(container->gameObject()).SetAnchors({0, 0}, {0, 0});
        engine::RectOf(container->gameObject()).SetSizeDelta({1000, 8});
        first = now - TimeSpan::FromHours(1);
        playback->SetFirstDeltaTime(first, true);
        // This replaces the base fixture's 5400.7. With the start an hour ago and the update at
        // the present clock, the live edge lies at 3600 seconds.
        playback->SetDuration(3600).SetLastUpdated(now);
        // New lists give each test its own events, and the tests then assign to their contents
        // through the same pointers.
        playback->Events = std::make_shared<TimelineEventList>();
        playback->RaceControlEvents = std::make_shared<TimelineEventList>();
    }
    // Announces that the event lists are ready, which makes the timelines rebuild from them, then
    // runs a frame. Lists have to be filled before this call, since changing them alone does not
    // rebuild the markers.
    void Prepared() {
        Send(RebuildSessionAsItHappenedEvents::InstanceOf()->SetIsPrepared(true));
        Frames(1);
    }
    // Reads the width each marker asks of the layout, in marker order. The filler is not a marker,
    // so it does not appear here.
    static std::vector<float> Widths(const ScrubberTimelineComponent& timeline) {
        std::vector<float> widths;
        for (const auto& marker : timeline.Markers())
            widths.push_back(marker.Get()->gameObject().GetComponent<engine::LayoutElement>()->preferredWidth());
        return widths;
    }
    ScrubberTimelineComponent* track = nullptr;
    ScrubberRaceControlFlagTimelineComponent* flags = nullptr;
    DateTime first;
};

TEST_F(TimelineTest, MarkersAreAsWideAsTheirEventsAndTheFillerTakesTheRest) {
    *playback->Events = {Event(TimelineEventType::AllClear, 0, first), Event(TimelineEventType::YellowFlag, 600, first),
                         Event(TimelineEventType::AllClear, 660, first)};
    Prepared();
    const auto widths = Widths(*track);
    ASSERT_EQ(widths.size(), 3u);
    // The first event lasts 600 of 3600 seconds, 166.67 of 1000, and the yellow flag lasts from
    // 660 back to 600, 60 seconds or 16.67.
    EXPECT_NEAR(widths[0], 166.67, 0.01);
    EXPECT_NEAR(widths[1], 16.67, 0.01);
    // Nothing follows the last all clear, and it asks for no width of its own, so the rest of the
    // track is left to the filler.
    EXPECT_EQ(widths[2], 0);
    const auto& children = track->gameObject().children();
    // The filler has to stay the last child: in front of a marker it would push that marker away
    // from its place in time.
    EXPECT_EQ(children.back()->name(), "Filler");
    EXPECT_EQ(track->Markers()[1].Get()->Config()->TimelineEventType, TimelineEventType::YellowFlag);
}

TEST_F(TimelineTest, ALastIncidentLastsToTheNextFinishElseToTheRevealedTime) {
    // The incident starts at 600 seconds. Revealed up to 900 it lasts 300 seconds, 83.33 of 1000;
    // finished at 800 it lasts 200 seconds, 55.56. A finish at 500 lies before it and cannot end
    // it, so the revealed time is used again.
    struct Row {
        const char* name;
        TimelineEventType last;
        double finishedAt; // 0: no Finished session event
        float width;
    } rows[] = {
        {"yellow, no finish: to the revealed 900 s", TimelineEventType::YellowFlag, 0, 83.33f},
        {"safety car, finished at 800 s", TimelineEventType::SafetyCar, 800, 55.56f},
        {"red flag, finished before it: to the revealed time", TimelineEventType::RedFlag, 500, 83.33f},
        {"all clear: no width", TimelineEventType::AllClear, 0, 0},
    };
    // This is the furthest time the viewer has reached. An open incident ends here and not at
    // 3600, so its width gives away nothing beyond it.
    playback->SetMaxTravelledTime(900);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        *playback->Events = {Event(row.last, 600, first)};
        *playback->RaceControlEvents = {Event(TimelineEventType::Started, 0, first)};
        // Zero stands for no finish, so the row leaves the event out and does not add one at the
        // session's start.
        if (row.finishedAt > 0)
            playback->RaceControlEvents->push_back(Event(TimelineEventType::Finished, row.finishedAt, first));
        Prepared();
        EXPECT_NEAR(Widths(*track).back(), row.width, 0.01);
    }
}

TEST_F(TimelineTest, TheLastSessionEventLastsToTheLiveEdgeOrToTheDataOfAFinishedLiveSession) {
    // The last event starts at 600 seconds. Up to 3600 it lasts 3000 seconds, 833.33 of 1000; up
    // to the last data at 1800 it lasts 1200 seconds, 333.33. Status matters only with the live
    // flag: the finished replay still runs to the full length.
    struct Row {
        bool live;
        StreamFeeds::SessionStatusStatus status;
        float width;
    } rows[] = {
        {false, StreamFeeds::SessionStatusStatus::Finished, 833.33f}, // a replay: to 3600 s
        {true, StreamFeeds::SessionStatusStatus::Started, 833.33f},
        {true, StreamFeeds::SessionStatusStatus::Ends, 333.33f}, // to the last data at 1800 s
    };
    // The last data is set well short of the live edge, so the two possible ends give clearly
    // different widths.
    playback->SetLastDeltaTime(first + TimeSpan::FromSeconds(1800), true);
    *playback->RaceControlEvents = {Event(TimelineEventType::Inactive, 0, first), Event(TimelineEventType::Started, 600, first)};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        session->SetIsLive(row.live);
        session->SetStatus(row.status);
        Prepared();
        // These markers come from the race control events and are read from the flag timeline, not
        // from the track the other tests measure.
        const auto widths = Widths(*flags);
        ASSERT_EQ(widths.size(), 2u);
        // The first event ends where the second begins, so its 600 seconds give 166.67 in every
        // row.
        EXPECT_NEAR(widths[0], 166.67, 0.01);
        EXPECT_NEAR(widths[1], row.width, 0.01);
    }
}

TEST_F(TimelineTest, RebuildsReuseMarkersByEventAndAMissingLookFallsBackToAllClear) {
    *playback->Events = {Event(TimelineEventType::AllClear, 0, first), Event(TimelineEventType::SafetyCar, 600, first)};
    // The safety car's look is taken out before the first rebuild, so its marker is created with
    // no look of its own to find.
    track->Assets.erase(std::remove_if(track->Assets.begin(), track->Assets.end(),
                                       [](const auto& a) { return a->TimelineEventType == TimelineEventType::SafetyCar; }),
                        track->Assets.end());
    Prepared();
    // A copy of the marker list, so the second rebuild cannot change what it is compared with.
    const auto before = track->Markers();
    Prepared();
    EXPECT_EQ(track->Markers().size(), 2u) << "no new markers for the same events";
    // The same object and not just an equal one: the rebuild finds the marker already made for
    // this event.
    EXPECT_EQ(track->Markers()[1].Get(), before[1].Get());
    // The event is still a safety car; only its look is borrowed, so the marker is kept and not
    // dropped.
    EXPECT_EQ(track->Markers()[1].Get()->Config()->TimelineEventType, TimelineEventType::AllClear);

    // One new event is added to the two known ones, and the count goes from 2 to 3: reuse does not
    // keep new events from getting markers.
    playback->Events->push_back(Event(TimelineEventType::AllClear, 700, first));
    Prepared();
    EXPECT_EQ(track->Markers().size(), 3u);
}

} // namespace
