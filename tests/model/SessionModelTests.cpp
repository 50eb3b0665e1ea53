/*
 * Tests the session model on its own, without a context: the dispatcher is replaced by a function
 * that collects every message in a list. Setters return the model so calls can be chained, and
 * they raise events to local listeners; a change of session type is also sent as a message. The
 * tests mostly pin down when a setter stays silent, since that differs from one property to
 * another. The last test covers the progress objects, which need no model.
 */
#include "framework/Framework.h"
#include "model/SessionModel.h"
#include "model/SessionModelMessages.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Korvane;
using Messaging::MessagePtr;
using StreamFeeds::SessionType;

class SessionModelTest : public ::testing::Test {
protected:
    // Replaces the dispatcher before each test body, so even the first setter call of a test is
    // recorded.
    void SetUp() override {
        model.Dispatcher = Messaging::MessageDispatcher::Function(
            [this](const MessagePtr& message) { sent.push_back(message); });
    }
    SessionModel model;
    std::vector<MessagePtr> sent;
};

TEST_F(SessionModelTest, FreshModelHasNoDerivedTexts) {
    EXPECT_EQ(model.SessionShortName(), "");
    EXPECT_EQ(model.RemainingDisplay(), "");
    EXPECT_FALSE(model.IsFinished());
    // The page entries do not exist until InitializePageDataAvailable has run, so a lookup before
    // that answers null.
    EXPECT_EQ(model.GetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres), nullptr);
}

TEST_F(SessionModelTest, ShortNameFollowsTypeAndPart) {
    int typeEvents = 0;
    model.OnSessionTypeChanged.AddListener([&](SessionType) { ++typeEvents; });
    model.SetSessionType(SessionType::Qualifying).SetSessionPart(2);
    EXPECT_EQ(model.SessionShortName(), "Q2");
    EXPECT_EQ(model.SessionPartName(), "2");
    // Part 0 and no part at all both drop the digit, so the short name is "Q" and never "Q0". A
    // race shows just its initial.
    model.SetSessionPart(0);
    EXPECT_EQ(model.SessionShortName(), "Q");
    model.SetSessionPart(std::nullopt);
    EXPECT_EQ(model.SessionShortName(), "Q");
    model.SetSessionType(SessionType::Race);
    EXPECT_EQ(model.SessionShortName(), "R");
    EXPECT_EQ(model.SessionInitial(), "R");
    EXPECT_EQ(typeEvents, 2);
    // Only the two type changes were sent; the three changes of part produced no message.
    ASSERT_EQ(sent.size(), 2u);
    auto* message = dynamic_cast<SessionTypeChangedMessage*>(sent.back().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->SessionType, SessionType::Race);
}

TEST_F(SessionModelTest, SameSessionTypeRaisesNothing) {
    int events = 0;
    model.SetSessionType(SessionType::Practice);
    // The listener is added after the first set, so it counts only the repeated one. The single
    // message in the list belongs to that first set.
    model.OnSessionTypeChanged.AddListener([&](SessionType) { ++events; });
    model.SetSessionType(SessionType::Practice);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SessionModelTest, RemainingDisplayChangesWithWholeSeconds) {
    int events = 0;
    model.OnRemainingChanged.AddListener([&](engine::TimeSpan) { ++events; });
    // The event is raised because the time changed, but the display is rebuilt only when the whole
    // seconds change. 0.4 still counts as second 0, so the text stays empty as in a new model.
    model.SetRemaining(engine::TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(model.RemainingDisplay(), "");
    EXPECT_EQ(model.Remaining(), engine::TimeSpan::FromSeconds(0.4));

    struct Case {
        double seconds;
        const char* display;
    };
    // Fractions are cut off, not rounded: 3909.6 s is 1 h 5 min 9.6 s and reads "1:05:09". Hours
    // wrap after a day, so 26 h reads "2:00:00", and negative times read as zero.
    for (Case c : {Case{3909.6, "1:05:09"}, Case{26 * 3600.0, "2:00:00"}, Case{-5.0, "0:00:00"},
                   Case{59.0, "0:00:59"}}) {
        model.SetRemaining(engine::TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(model.RemainingDisplay(), c.display) << c.seconds;
    }
    model.SetRemaining(engine::TimeSpan::FromSeconds(59.0));
    // One event for 0.4 and one for each of the four cases; setting 59 seconds again adds none.
    EXPECT_EQ(events, 5);
}

// The same object raises on every call, unlike type and remaining time. Progress objects change in
// place, so the pointer alone does not show whether something is new.
TEST_F(SessionModelTest, ProgressRaisesOnEveryCall) {
    int events = 0;
    model.OnSessionProgressChanged.AddListener([&](const std::shared_ptr<SessionProgressVO>&) { ++events; });
    auto progress = RaceSessionProgressVO::InstanceOf();
    model.SetProgress(progress).SetProgress(progress);
    EXPECT_EQ(events, 2);
}

// Finalised is the narrower state: Finished alone is not finalised, while Ends and Aborted are
// both. Unknown counts as neither.
TEST_F(SessionModelTest, FinishedAndFinalisedByStatus) {
    struct Case {
        SessionStatusStatus status;
        bool finished, finalised;
    };
    for (Case c :
         {Case{SessionStatusStatus::Finished, true, false}, Case{SessionStatusStatus::Ends, true, true},
          Case{SessionStatusStatus::Aborted, true, true}, Case{SessionStatusStatus::Unknown, false, false},
          Case{SessionStatusStatus::Started, false, false}}) {
        model.SetStatus(c.status);
        EXPECT_EQ(model.IsFinished(), c.finished) << static_cast<int>(c.status);
        EXPECT_EQ(model.IsFinalised(), c.finalised) << static_cast<int>(c.status);
    }
}

TEST_F(SessionModelTest, PageDataFlagsRaiseOncePerChange) {
    model.InitializePageDataAvailable();
    ASSERT_EQ(model.PageDataAvailableList().size(), 4u);
    EXPECT_EQ(model.PageDataAvailableList()[0]->PageName(), AnalyticsPage::Segments);
    auto tyres = model.GetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres);
    ASSERT_NE(tyres, nullptr);
    int events = 0;
    tyres->OnPageDataAvailableChanged.AddListener([&](bool) { ++events; });
    model.SetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres, true);
    model.SetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres, true);
    EXPECT_EQ(events, 1);
    // Laps is not among the four entries, and setting it answers null instead of adding an entry.
    EXPECT_EQ(model.SetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Laps, true), nullptr);

    // A fresh list leaves the old entries' listeners behind.
    model.InitializePageDataAvailable();
    // Initialising again makes new entry objects with their flags cleared. A listener on an old
    // entry hears nothing from the new one, so it has to be added again.
    EXPECT_NE(model.GetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres), tyres);
    EXPECT_FALSE(
        model.GetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Tyres)->IsDataAvailable());
}

// The factory is handed the current progress and returns the same object if its kind fits the
// session type, which keeps its listeners. Otherwise it makes a new one, and for None it answers
// null.
TEST(SessionProgressTest, FactoryKeepsTheRightKindAndDangerRaisesTheValue) {
    auto qualifying = QualifyingSessionProgressVO::InstanceOf();
    EXPECT_EQ(SessionProgressFactory::GetProgressForSession(SessionType::Qualifying, qualifying), qualifying);
    auto race = SessionProgressFactory::GetProgressForSession(SessionType::Race, qualifying);
    EXPECT_NE(dynamic_cast<RaceSessionProgressVO*>(race.get()), nullptr);
    EXPECT_EQ(SessionProgressFactory::GetProgressForSession(SessionType::None, qualifying), nullptr);

    qualifying->SetValue("0:01:45");
    std::vector<std::string> values;
    qualifying->OnValueChanged.AddListener([&](const std::string& value) { values.push_back(value); });
    // A change of danger raises the value event with the unchanged text, so that a view listening
    // to the value alone also redraws its state. The second call changes nothing and raises
    // nothing.
    qualifying->SetDanger(true).SetDanger(true);
    EXPECT_EQ(values, std::vector<std::string>{"0:01:45"});
    EXPECT_EQ(SessionProgressVO::GetState(qualifying.get()), SessionProgressState::InDanger);
}

} // namespace
