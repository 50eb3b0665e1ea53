// The grid's cells shown relative to a selected driver, one row of the table per selection: nobody,
// a mid-field car, the leader, a lapped car and a car in the pit. Gaps and last laps come from the
// Laps grid, sector speeds from the Sectors grid, each read off the cells on screen.
#include "../model/SnapshotFixture.h"
#include "GridFixture.h"
#include "model/DriverTimeUtils.h"

#include <array>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;

namespace {

// Six cars: car 5 a lap down (as the feed writes it), car 6 in the pit; car n's first trap 310 - n.
std::shared_ptr<StreamFeeds::OmbrixData2> Field() {
    auto snapshot = model_test::RaceSnapshot(6);
    for (int n = 1; n <= 6; ++n) {
        auto& line = static_cast<StreamFeeds::DriverRaceLine&>(**snapshot->TimingDataRace->Lines.Find(std::to_string(n)));
        auto speed = std::make_shared<StreamFeeds::DriverLineStat>();
        speed->Value = std::to_string(310 - n);
        line.Speeds.Set("I1", speed);
        if (n == 5) {
            line.GapToLeader = "1L";
            line.IntervalToPositionAhead->Value = "1L";
        }
        if (n == 6) line.InPit = true;
    }
    return snapshot;
}

class RelativeCellsGridTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page");
        Frames(1);
        laps = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        sectors = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        laps->Grid().SetConfiguration(Display::GridConfigurations::Get("Laps"));
        sectors->Grid().SetConfiguration(Display::GridConfigurations::Get("Sectors"));
        Frames(1);
    }

    // The text of car n in the column with that header key.
    static std::string Text(const GridScene& scene, int car, std::string_view key) {
        const auto& configuration = scene.Grid().Configuration();
        const Display::ColumnConfiguration* column = nullptr;
        for (const auto& c : configuration->Columns)
            if (!column && c && c->GetColumnNameKey() == key) column = c.get();
        for (auto* row : scene.Grid().Rows())
            if (auto* vo = dynamic_cast<Timing::DriverDataVO*>(row->Data()->Value().get());
                vo && vo->RacingNumber() == std::to_string(car))
                return GridScene::Text(*row, column);
        return "(no row)";
    }

    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> laps, sectors;
};

} // namespace

TEST_F(RelativeCellsGridTest, GapsLapsAndSpeedsFollowTheSelectedDriver) {
    struct Case {
        const char* selection;
        int selected; // 0: nobody
        std::array<std::string, 4> gaps;  // cars 1, 3, 5, 6
        std::array<std::string, 4> laps;  // last laps of cars 1, 3, 5, 6
        std::array<std::string, 3> speeds; // first sector speeds of cars 1, 3, 6
    };
    const std::vector<Case> cases{
        {"nobody", 0, {"LAP 12", "+3.100", "+1 LAP", "+6.100"}, {"1:31.456", "1:33.456", "1:35.456", "1:36.456"},
         {"309", "307", "304"}},
        {"mid-field car 3", 3, {"-3.100", "+3.100", "", "+3.000"}, {"-2.000", "1:33.456", "+2.000", "+3.000"},
         {"+2", "307", "-3"}},
        {"the leader", 1, {"LAP 12", "+3.100", "", "+6.100"}, {"1:31.456", "+2.000", "+4.000", "+5.000"},
         {"309", "-2", "-5"}},
        {"lapped car 5", 5, {"", "", "+1 LAP", ""}, {"-4.000", "-2.000", "1:35.456", "+1.000"}, {"+4", "+2", "-1"}},
        {"car 6 in the pit", 6, {"-6.100", "-3.000", "", "+6.100"}, {"-5.000", "-3.000", "-1.000", "1:36.456"},
         {"+5", "+3", "304"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        RacePage page({"Laps", "Sectors"});
        auto rows = page.Build(Field());
        if (c.selected) page.model->SetSelectedDrivers((*rows)[static_cast<std::size_t>(c.selected - 1)]);
        rows = page.Build(Field());
        for (auto* scene : {laps.get(), sectors.get()}) {
            scene->Grid().SetData(*rows);
            scene->Grid().SetSelectedItems(page.model->SelectedDrivers());
        }
        Frames(1);
        const int cars[] = {1, 3, 5, 6};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Text(*laps, cars[i], "Grid.Header.Gap"), c.gaps[i]) << "gap of car " << cars[i];
            EXPECT_EQ(Text(*laps, cars[i], "Grid.Header.LastLap"), c.laps[i]) << "last lap of car " << cars[i];
        }
        const int speedCars[] = {1, 3, 6};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string speed = Text(*sectors, speedCars[i], "Grid.Header.Speed1");
            EXPECT_EQ(speed.substr(0, speed.find(' ')), c.speeds[i]) << "speed of car " << speedCars[i];
        }
        EXPECT_EQ(Text(*laps, 3, "Grid.Header.Interval"), "+1.100") << "intervals are never relative";
        EXPECT_EQ(Text(*laps, 5, "Grid.Header.Interval"), "+1 LAP");
    }
}

TEST(GapTexts, LapsDownReadAsAFanReadsThem) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1L", "+1 LAP"}, {"2L", "+2 LAPS"}, {"+3.100", "+3.100"}, {"LAP 12", "LAP 12"}, {"L", "L"}, {"", ""}};
    for (const auto& [feed, shown] : cases)
        EXPECT_EQ(Timing::DriverTimeUtils::GapText(feed), shown) << feed;
}
