/*
 * Drives a PlaybackModel through its chained setters and checks what comes out of its getters, its
 * listener lists and its message dispatcher. A journal shared by the dispatcher and the
 * current-time listener records both channels in one sequence, so their relative order can be
 * compared as plain strings. The other cases cover the guards on delta times, the live edge
 * derived from the wall clock, and what Init resets or leaves alone.
 */
#include "framework/Framework.h"
#include "framework/messages/MessageDispatcher.h"
#include "playback/clock/CurrentTimeChangedMessage.h"
#include "playback/clock/PlaybackModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Korvane;
using engine::DateTime;
using engine::TimeSpan;
using Dispatcher = Messaging::MessageDispatcher;

// A model whose dispatcher and current-time event write to one journal, in order.
struct JournaledModel {
    // Both callbacks capture this, so a JournaledModel must stay where it was built; a copied or
    // moved one would still write to the first object's journal.
    JournaledModel() {
        model.Dispatcher = Dispatcher([this](const Messaging::MessagePtr& message) {
            auto tick = std::dynamic_pointer_cast<CurrentTimeChangedMessage>(message);
            journal.push_back("message " + std::to_string(static_cast<int>(tick->CurrentTime)));
        });
        model.OnCurrentTimeChanged.AddListener(
            [this](double value) { journal.push_back("event " + std::to_string(static_cast<int>(value))); });
    }
    PlaybackModel model;
    std::vector<std::string> journal;
};

TEST(PlaybackModel, CurrentTimeSendsTheMessageBeforeTheEventAndOnlyOnChange) {
    JournaledModel m;
    m.model.SetCurrentTime(0);
    EXPECT_TRUE(m.journal.empty());
    // The repeated 90 adds nothing, while going back to 30 is a change and is journaled. The
    // furthest point stays 90 until the reset lowers it to the current time, 30.
    m.model.SetCurrentTime(90).SetCurrentTime(90).SetCurrentTime(30);
    EXPECT_EQ(m.journal, (std::vector<std::string>{"message 90", "event 90", "message 30", "event 30"}));
    EXPECT_EQ(m.model.GetMaxTravelledTime(), 90);
    EXPECT_EQ(m.model.RevealdTime(), 90);
    m.model.ResetMaxTravelledTime();
    EXPECT_EQ(m.model.RevealdTime(), 30);
}

TEST(PlaybackModel, DeltaTimesMoveOneWayUnlessForcedAndAssignmentsAlwaysRaise) {
    PlaybackModel model;
    DateTime t0 = DateTime(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    model.SetFirstDeltaTime(t0).SetLastDeltaTime(t0);
    // Unforced, the first delta time refuses a later value and the last delta time refuses an
    // earlier one, so both stay at t0.
    model.SetFirstDeltaTime(t0 + TimeSpan::FromSeconds(5)).SetLastDeltaTime(t0 - TimeSpan::FromSeconds(5));
    EXPECT_EQ(model.GetFirstDeltaTime(), t0);
    EXPECT_EQ(model.GetLastDeltaTime(), t0);
    model.SetFirstDeltaTime(t0 + TimeSpan::FromSeconds(5), true);
    EXPECT_EQ(model.GetFirstDeltaTime(), t0 + TimeSpan::FromSeconds(5));

    std::vector<DateTime> raised;
    model.OnLastDeltaTimeChanged.AddListener([&](DateTime value) { raised.push_back(value); });
    // The earlier value is refused, yet the listener still runs and receives the kept t0.
    model.AssignLastDeltaTime(t0 - TimeSpan::FromSeconds(1));
    model.AssignLastDeltaTime(t0 + TimeSpan::FromSeconds(1));
    EXPECT_EQ(raised, (std::vector<DateTime>{t0, t0 + TimeSpan::FromSeconds(1)}));
}

TEST(PlaybackModel, LiveEdgeIsFarAwayBeforeTheFirstUpdateAndExtrapolatesAfter) {
    PlaybackModel model;
    // 6.3e10 seconds is nearly 2000 years.
    EXPECT_GT(model.TimeSinceLastUpdate(), 6.3e10);
    EXPECT_LT(model.DeltaSpan().Ticks(), 0);

    model.SetDuration(600).SetEndTime(3600).SetLastUpdated(DateTime::Now() - TimeSpan::FromSeconds(2));
    // 600 seconds of duration plus the 2 since the update give 602; the tolerance absorbs the
    // test's own running time.
    EXPECT_NEAR(model.DurationToLive(), 602, 0.5);
    EXPECT_EQ(model.SafeEndTime(), 3600);
    // An end of 3600 lies past the live edge and is kept, whereas 100 falls short of it and 602 is
    // returned.
    model.SetEndTime(100);
    EXPECT_NEAR(model.SafeEndTime(), 602, 0.5);
}

TEST(PlaybackModel, InitResetsThroughTheSettersAndKeepsTravelledTimeAndLists) {
    JournaledModel m;
    std::vector<PlayState> states;
    m.model.OnPlayStateChanged.AddListener([&](PlayState state) { states.push_back(state); });
    m.model.SetPlayState(PlayState::Playing).SetCurrentTime(42).SetDuration(50);
    m.model.SetFirstDeltaTime(DateTime(2026, 5, 1)).SetLastDeltaTime(DateTime(2026, 5, 2));
    auto events = m.model.Events;
    m.journal.clear();

    m.model.Init();
    // The states list was not cleared before Init, so the earlier Playing is still in front.
    EXPECT_EQ(states, (std::vector<PlayState>{PlayState::Playing, PlayState::Stopped}));
    EXPECT_EQ(m.journal, (std::vector<std::string>{"message 0", "event 0"}));
    EXPECT_EQ(m.model.GetFirstDeltaTime(), PlaybackModel::DEFAULT_FIRST_DELTA_TIME);
    EXPECT_EQ(m.model.GetLastDeltaTime(), PlaybackModel::DEFAULT_LAST_DELTA_TIME);
    EXPECT_EQ(m.model.GetDuration(), 0);
    EXPECT_EQ(m.model.GetMaxTravelledTime(), 42);
    EXPECT_EQ(m.model.Events, events);
}

} // namespace
