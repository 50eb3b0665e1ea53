// The scrubber's timeline events rebuilt from a generated race through the feed stores, in replay and
// live, and the qualifying session-ending banner ending on the clock of the frames.
#include "GeneratedSessionFixture.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/TrackStatus.h"
#include "framework/ContextTestSupport.h"
#include "model/RaceStateController.h"

#include <set>

using namespace frameworktest;
using namespace Korvane;
using StreamFeeds::OmbrixService;

namespace {

// Kept outside the fixture because the context builds the listener itself and hands the tests no
// pointer to it. SetUp sets it back to zero for each test.
int prepared = 0;

// The same message type serves as the request and, with Prepared set, as its answer, so the
// listener also hears the requests sent by Rebuild and has to skip them.
class PreparedListener : public Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const RebuildSessionAsItHappenedEvents& message) {
        if (message.Prepared) ++prepared;
    }
};

// Maps a track status code to the event expected on the timeline. Codes 4, 6 and 7 share one type,
// so "6" gives SafetyCar, while "3" gives nothing and the callers skip that frame.
std::optional<TimelineEventType> TrackType(const std::string& status) {
    if (status == "1") return TimelineEventType::AllClear;
    if (status == "2") return TimelineEventType::YellowFlag;
    if (status == "4" || status == "6" || status == "7") return TimelineEventType::SafetyCar;
    if (status == "5") return TimelineEventType::RedFlag;
    return std::nullopt;
}

// Looks for an exact match of time and type, since several events may share one time.
bool Holds(const TimelineEventList& events, engine::TimeSpan at, TimelineEventType type) {
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& e) { return e->Timestamp == at && e->RaceState == type; });
}

// Starts with all clear at the first data, in time order, each time both as a date and as a span,
// no event twice.
void ExpectWellFormed(const TimelineEventList& events, engine::DateTime first) {
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()->RaceState, TimelineEventType::AllClear);
    EXPECT_EQ(events.front()->Timestamp, engine::TimeSpan::Zero());
    // Keyed by ticks and type together: two different types at the same instant are allowed, the
    // same type twice at one instant is not.
    std::set<std::pair<std::int64_t, int>> seen;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = *events[i];
        EXPECT_EQ(e.EventTime, first + e.Timestamp);
        if (i > 0) {
            EXPECT_LE(events[i - 1]->EventTime, e.EventTime) << "event " << i;
        }
        EXPECT_TRUE(seen.insert({e.Timestamp.Ticks(), static_cast<int>(e.RaceState)}).second)
            << "event " << i;
    }
}

class TimelineTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Generated once and shared by the tests of this fixture, so a test must not change the
        // data behind the processor.
        static const model_test::GeneratedSession race =
            model_test::Generated(SessionGen::SessionKind::Race, "timeline");
        service->DataProcessor = race.processor;
        // The race's epoch is the zero of the timeline; the tests read it back to turn dates into
        // spans.
        playback->SetFirstDeltaTime(race.epoch, true);
        page = &MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<PlaybackModel>(playback);
                t.MapSingleton<OmbrixService>(service);
                t.MapSingleton<StreamFeeds::IOmbrixService>(service);
                t.MapSingleton<RaceStateModel>(raceState);
                t.MapSingleton<RaceStateController>();
                t.MapSingleton<PreparedListener>();
            };
        });
        // The counter is cleared after this frame, so answers given while the context starts do
        // not count.
        Frames(1);
        prepared = 0;
    }
    // The tests read the playback model right after this call without stepping a frame, so the
    // rebuild has to finish within the send.
    void Rebuild() {
        SendUsing(RebuildSessionAsItHappenedEvents::InstanceOf(), page->GetMessageDispatcher());
    }

    TestContext* page = nullptr;
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<PlaybackModel> playback = std::make_shared<PlaybackModel>();
    std::shared_ptr<OmbrixService> service = std::make_shared<OmbrixService>();
    std::shared_ptr<RaceStateModel> raceState = std::make_shared<RaceStateModel>();
};

} // namespace

TEST_F(TimelineTest, ReplayBuildsTheTimelineOnceFromStatusFrames) {
    const engine::DateTime first = playback->GetFirstDeltaTime();
    Rebuild();
    ASSERT_TRUE(playback->Events && playback->RaceControlEvents);
    ExpectWellFormed(*playback->Events, first);
    ExpectWellFormed(*playback->RaceControlEvents, first);
    std::size_t flags = 0;
    for (const auto& frame : *service->DataProcessor->SeekAllTrackStatus()) {
        const auto type = frame.Data ? TrackType(frame.Data->Status) : std::nullopt;
        if (!type) continue;
        EXPECT_TRUE(Holds(*playback->Events, frame.Timestamp, *type)) << frame.Data->Status;
        // Counts the frames that are not all clear. Without the check on it below, a race with no
        // flags would pass without testing much.
        flags += *type != TimelineEventType::AllClear;
    }
    EXPECT_GT(flags, 0u) << "the generated race has flags to show";
    // The start of the race is looked for in the race control list, which the track status frames
    // above do not cover.
    EXPECT_TRUE(std::any_of(playback->RaceControlEvents->begin(), playback->RaceControlEvents->end(),
                            [](const auto& e) { return e->RaceState == TimelineEventType::Started; }));

    // A second request must leave the list as long as it was and still be answered, which brings
    // the counter to 2.
    const auto events = playback->Events->size();
    Rebuild();
    EXPECT_EQ(playback->Events->size(), events) << "a replay builds its timeline once";
    EXPECT_EQ(prepared, 2) << "every request is answered";
}

TEST_F(TimelineTest, LiveRebuildsFromTheSessionDataSeriesWithoutRepeats) {
    // Must come before the rebuild, which then takes its events from the session data series.
    session->SetIsLive(true);
    const engine::DateTime first = playback->GetFirstDeltaTime();
    Rebuild();
    ASSERT_TRUE(playback->Events);
    ExpectWellFormed(*playback->Events, first);
    std::size_t tracked = 0;
    for (const auto& frame : *service->DataProcessor->SeekAllSessionDataSeries()) {
        if (!frame.Data) continue;
        for (const auto& event : frame.Data->StatusSeries) {
            // Entries before the first data would have a negative span on the timeline, so they
            // are not expected there.
            if (!event || !event->TrackStatus || event->Utc < first) continue;
            // The enum's number is turned into text to share the table above, so its values have
            // to equal the feed's status codes.
            const auto type = TrackType(std::to_string(static_cast<int>(*event->TrackStatus)));
            if (!type) continue;
            EXPECT_TRUE(Holds(*playback->Events, event->Utc - first, *type));
            ++tracked;
        }
    }
    EXPECT_GT(tracked, 0u);
    const auto events = playback->Events->size();
    Rebuild();
    EXPECT_EQ(playback->Events->size(), events) << "live rebuilds add only what is new";
}

TEST_F(TimelineTest, SessionEndingBannerEndsAfterThreeSecondsOfFrames) {
    session->SetSessionType(StreamFeeds::SessionType::Qualifying);
    auto info = std::make_shared<StreamFeeds::SessionInfo>();
    info->Name = "Qualifying";
    session->SetSessionInfo(info);
    session->SetSessionPart(2);
    session->SetRemaining(engine::TimeSpan::FromSeconds(120));
    // No frame has been stepped yet: setting the remaining time is enough to raise the banner.
    ASSERT_EQ(raceState->GetRaceState(), RaceState::SessionEnding);
    // The banner must last 80 frames and be gone by 100. Three seconds fall in that window for
    // frames of 0.03 to 0.0375 seconds, so a change of the test frame length means new counts
    // here.
    Frames(80);
    EXPECT_EQ(raceState->GetRaceState(), RaceState::SessionEnding);
    Frames(20);
    EXPECT_EQ(raceState->GetRaceState(), RaceState::AllClear);
}
