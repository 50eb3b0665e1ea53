// Cells shown relative to a selected driver, one row of the table per selection: nobody, a mid-field
// car, the leader, a lapped car and a car in the pit.
#include "SnapshotFixture.h"
#include "model/DriverDataModel.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverDataCommandRequest.h"

#include <gtest/gtest.h>

using namespace Korvane::Timing;
using namespace model_test;

namespace {

// Six cars: car 5 a lap down, car 6 in the pit; car n's first speed trap reads 310 - n.
std::shared_ptr<StreamFeeds::OmbrixData2> Field() {
    // Each call makes a new snapshot, so changes to one case's lines never reach another.
    // RaceSnapshot gives car n the gap "+n.100", and the loop then overrides only what this test
    // needs.
    auto snapshot = RaceSnapshot(6);
    for (int n = 1; n <= 6; ++n) {
        // Find answers a pointer to the stored shared pointer, hence the two dereferences. Neither
        // is checked, which holds because RaceSnapshot(6) stores exactly the keys "1" to "6" that
        // the loop asks for.
        auto& line = static_cast<StreamFeeds::DriverRaceLine&>(**snapshot->TimingDataRace->Lines.Find(std::to_string(n)));
        auto speed = std::make_shared<StreamFeeds::DriverLineStat>();
        speed->Value = std::to_string(310 - n);
        line.Speeds.Set("I1", speed);
        // This replaces the "+5.100" from the fixture, so car 5 has no time that another gap could
        // be subtracted from.
        if (n == 5) line.GapToLeader = "+1 LAP";
        if (n == 6) line.InPit = true;
    }
    return snapshot;
}

// One model with the session and playback models the command needs. The test makes a new one for
// each case, so neither rows nor selection carry over.
struct Page {
    std::shared_ptr<DriverDataModel> model = std::make_shared<DriverDataModel>();
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();

    Page() {
        model->RegisterActiveColumns(this, {ColumnName::GapTime, ColumnName::IntervalTime, ColumnName::LapTime,
                                            ColumnName::SectorSpeed});
    }

    // Runs the build command once and puts its rows into the model, so that the next call starts
    // from them. The rows arrive through the responder, which writes to a local by reference and
    // therefore has to answer before Execute returns; if no result comes, the answer is null and
    // the model keeps its old rows.
    RowListPtr Build() {
        auto command = std::make_shared<BuildRaceDriverDataCommand>();
        command->DriverDataModel = model;
        command->SessionModel = session;
        command->PlaybackModel = clock;
        auto request = TabularDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(Field())->SetDriverData2(model->DriverData2());
        RowListPtr rows;
        request->SetResponder(
            [&](const auto& response) {
                rows = std::dynamic_pointer_cast<DriverDataCommandResponse>(response)->DriverData2;
            },
            [](const auto&) {});
        command->SetPayload(request);
        command->Execute();
        if (rows) model->SetDriverData2(rows);
        return rows;
    }
};

// The row of car n (rows 0..4 are cars 1..5, the list has no separator below eleven cars).
DriverDataVO& Car(const RowListPtr& rows, int n) {
    // Holders whose value is not a driver row are passed over by the cast. An unknown number
    // throws, so a missing car ends the case instead of comparing the wrong row.
    for (const auto& holder : *rows)
        if (auto* row = dynamic_cast<DriverDataVO*>(holder->Value().get()); row && row->RacingNumber() == std::to_string(n))
            return *row;
    throw std::out_of_range("no car " + std::to_string(n));
}

std::string SpeedSign(const DriverDataVO& row) {
    // Cuts the text at the first space, leaving the signed difference or the plain speed. Without
    // a space, find answers npos and substr returns the whole text. The cell itself must exist, as
    // it is not tested for null.
    const std::string& text = row.SectorSpeed1()->Text();
    return text.empty() ? "" : text.substr(0, text.find(' '));
}

} // namespace

TEST(RelativeCells, GapsAndSpeedsFollowTheSelectedDriver) {
    struct Case {
        const char* selection;
        int selected; // 0: nobody
        // Gap texts of cars 1, 3, 5, 6; speed texts of cars 1, 3, 6; whose gap is the reference.
        std::array<std::string, 4> gaps;
        std::array<std::string, 3> speeds;
        int reference;
    };
    // Car 6 against car 3 is 6.100 - 3.100 = "+3.000" and 304 - 307 = "-3"; the selected car keeps
    // its own absolute texts. With car 5 selected no gap can be calculated and the others are
    // empty, but speeds still compare with its 305.
    const std::vector<Case> cases{
        {"nobody", 0, {"LAP 12", "+3.100", "+1 LAP", "+6.100"}, {"309", "307", "304"}, 1},
        {"mid-field car 3", 3, {"-3.100", "+3.100", "", "+3.000"}, {"+2", "307", "-3"}, 3},
        {"the leader", 1, {"LAP 12", "+3.100", "", "+6.100"}, {"309", "-2", "-5"}, 1},
        {"lapped car 5", 5, {"", "", "+1 LAP", ""}, {"+4", "+2", "-1"}, 5},
        {"car 6 in the pit", 6, {"-6.100", "-3.000", "", "+6.100"}, {"+5", "+3", "304"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        Page page;
        auto rows = page.Build();
        // The first build exists only to obtain a holder that can be selected; the second one then
        // sees the selection. Index selected - 1 works because six rows stand in car order without
        // a separator.
        if (c.selected) page.model->SetSelectedDrivers((*rows)[static_cast<std::size_t>(c.selected - 1)]);
        rows = page.Build();
        const int cars[] = {1, 3, 5, 6};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Car(rows, cars[i]).Gap()->Text(), c.gaps[i]) << "gap of car " << cars[i];
            // Checked for all four cars, so the Leader state must be on the reference car and
            // missing from the other three.
            EXPECT_EQ(Car(rows, cars[i]).Gap()->State() == TimeState::Leader, cars[i] == c.reference)
                << "reference state of car " << cars[i];
        }
        const int speedCars[] = {1, 3, 6};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(SpeedSign(Car(rows, speedCars[i])), c.speeds[i]) << "speed of car " << speedCars[i];
        EXPECT_EQ(Car(rows, 3).Interval()->Text(), "+1.100") << "intervals are never relative";
        // A missing DriverGapTime is accepted here; when there is one, it has to stay at the
        // absolute "+6.100" whoever is selected.
        EXPECT_EQ(Car(rows, 6).DriverGapTime() ? Car(rows, 6).DriverGapTime()->Text() : "+6.100", "+6.100");
    }
}
