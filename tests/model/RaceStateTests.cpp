// The race state: race control flags before the track status, and the qualifying session-ending rule.
#include "model/RaceStateController.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace StreamFeeds;

namespace {

// One controller wired to a session and a race-state model of its own. Many tests use it as a
// temporary, so each of those cases starts without state from the one before.
struct Page {
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<RaceStateModel> model = std::make_shared<RaceStateModel>();
    RaceStateController controller;

    explicit Page(SessionType type, std::string name = "Race", std::optional<int> part = {}) {
        session->SetSessionType(type);
        auto info = std::make_shared<SessionInfo>();
        info->Name = std::move(name);
        session->SetSessionInfo(info);
        if (part) session->SetSessionPart(*part);
        controller.SessionModel = session;
        controller.RaceStateModel = model;
        // Comes after the session is filled and both models are assigned. From here the controller
        // also reacts to session changes, as the remaining-time test shows by getting a new state
        // without calling Update.
        controller.Begin();
    }
    // The body runs before the members are destroyed, so the controller ends while both models
    // still exist.
    ~Page() { controller.End(); }

    // Feeds one snapshot through Update and returns the resulting state. Flags are listed in
    // message order, which matters to the result, and the default track status "1" reads as all
    // clear.
    RaceState After(std::vector<std::string> flags, std::string track = "1") {
        OmbrixData2 snapshot;
        snapshot.RaceControlMessages = std::make_shared<RaceControlMessages>();
        std::vector<std::shared_ptr<RaceControlMessages::Rcm>> messages;
        for (auto& flag : flags) {
            auto message = std::make_shared<RaceControlMessages::Rcm>();
            message->Category = RaceControlMessages::Rcm::Categories::Flag;
            message->Flag = flag;
            messages.push_back(message);
        }
        snapshot.RaceControlMessages->Messages =
            StreamLibrary::Array<std::shared_ptr<RaceControlMessages::Rcm>>(messages);
        snapshot.TrackStatus = std::make_shared<TrackStatus>();
        snapshot.TrackStatus->Status = std::move(track);
        controller.Update(snapshot);
        return model->GetRaceState();
    }
};

} // namespace

TEST(RaceState, FlagsDecideBeforeTheTrackStatus) {
    EXPECT_EQ(Page(SessionType::Race).After({"GREEN", "CHEQUERED"}, "2"), RaceState::FinishedRace);
    EXPECT_EQ(Page(SessionType::Race, "Sprint Race").After({"CHEQUERED"}), RaceState::FinishedSprintRace);
    EXPECT_EQ(Page(SessionType::Race, "sPrInT").After({"CHEQUERED"}), RaceState::FinishedSprintRace);
    EXPECT_EQ(Page(SessionType::Practice).After({"CHEQUERED"}), RaceState::FinishedSession);
    // A green flag after the chequered one cancels the finish, and the track status decides again.
    EXPECT_EQ(Page(SessionType::Practice).After({"CHEQUERED", "GREEN"}, "2"), RaceState::YellowFlag);
    // In qualifying the chequered flags are counted against the session part. One flag in part 2
    // belongs to the part before, so the track status applies; the second flag ends part 2, and
    // the third in part 3 finishes the whole session.
    EXPECT_EQ(Page(SessionType::Qualifying, "Q", 2).After({"CHEQUERED"}, "1"), RaceState::AllClear);
    EXPECT_EQ(Page(SessionType::Qualifying, "Q", 2).After({"CHEQUERED", "CHEQUERED"}),
              RaceState::ChequeredFlag);
    EXPECT_EQ(Page(SessionType::Qualifying, "Q", 3).After({"CHEQUERED", "CHEQUERED", "CHEQUERED"}),
              RaceState::FinishedSession);
}

TEST(RaceState, TrackStatusCodes) {
    // A single page serves all the calls, so each state is compared with the one left by the call
    // before.
    Page page(SessionType::Race);
    std::vector<RaceState> heard;
    page.model->OnRaceStateChanged.AddListener([&](RaceState s) { heard.push_back(s); });
    EXPECT_EQ(page.After({}, "4"), RaceState::SafetyCar) << "no flag messages: the track status decides";
    EXPECT_EQ(page.After({"GREEN"}, "4"), RaceState::SafetyCar);
    EXPECT_EQ(page.After({"GREEN"}, "6"), RaceState::VirtualSafetyCar);
    EXPECT_EQ(page.After({"GREEN"}, "5"), RaceState::RedFlag);
    EXPECT_EQ(page.After({"GREEN"}, "1"), RaceState::AllClear);
    EXPECT_EQ(page.After({"GREEN"}, "9"), RaceState::AllClear);
    // Six updates raise four events, because the repeated SafetyCar and the repeated AllClear
    // change nothing.
    EXPECT_EQ(heard, (std::vector<RaceState>{RaceState::SafetyCar, RaceState::VirtualSafetyCar,
                                             RaceState::RedFlag, RaceState::AllClear}));
}

TEST(RaceState, SessionEndingComparesTheWholeRemainingTime) {
    Page page(SessionType::Qualifying, "Q", 1);
    // The minutes component of 1:02:00 is 2, so a check of that component alone would mistake it
    // for two minutes left. The total has to be compared.
    page.session->SetRemaining(engine::TimeSpan::FromMinutes(62));
    EXPECT_EQ(page.model->GetRaceState(), RaceState::AllClear) << "1:02:00 is not the end of a part";
    page.session->SetRemaining(engine::TimeSpan::FromSeconds(120.5));
    EXPECT_EQ(page.model->GetRaceState(), RaceState::SessionEnding);
    EXPECT_EQ(page.After({"GREEN"}, "1"), RaceState::SessionEnding) << "all clear keeps it";
    // Session ending replaces only the all-clear state; a yellow track status still comes through.
    EXPECT_EQ(page.After({"GREEN"}, "2"), RaceState::YellowFlag);

    // With a similar time left, a race stays all clear, since the rule depends on the session
    // type.
    Page race(SessionType::Race);
    race.session->SetRemaining(engine::TimeSpan::FromSeconds(120));
    EXPECT_EQ(race.model->GetRaceState(), RaceState::AllClear);
}
