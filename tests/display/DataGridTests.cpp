// The data grid on a headless canvas: the authored Laps grid shows the model's rows at every seek of a
// generated race, rows keep their objects across reorders, and clicks select by the grid's rules.
#include "../model/GeneratedSessionFixture.h"
#include "../model/SnapshotFixture.h"
#include "GridFixture.h"
#include "display/grid/TypedCells.h"
#include "feed/topics/DriverRaceLine.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;
using Display::Row;

namespace {

class DataGridTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page");
        Frames(1);
    }

    GridScene& Scene(int width = 1280, int height = 720) {
        scene = std::make_unique<GridScene>(*this, context->gameObject(), width, height);
        Frames(1);
        return *scene;
    }
    // The cars' rows top to bottom.
    std::vector<Row*> CarRows() const {
        std::vector<Row*> cars;
        for (Row* row : scene->Grid().OrderedRows())
            if (row->Data() && dynamic_cast<Timing::DriverDataVO*>(row->Data()->Value().get())) cars.push_back(row);
        return cars;
    }

    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> scene;
};

std::string TextOf(const Timing::TimeVOPtr& cell) { return cell ? cell->Text() : ""; }
std::string TextOf(const Timing::CountVOPtr& cell) { return cell ? cell->Text() : ""; }

} // namespace

TEST_F(DataGridTest, TheLapsGridShowsTheRowsAtEverySeek) {
    auto race = model_test::Generated(SessionGen::SessionKind::Race, "grid-laps");
    RacePage page({"Laps"});
    auto& grid = Scene().Grid();
    auto laps = Display::GridConfigurations::Get("Laps");
    grid.SetConfiguration(laps);
    const auto column = [&](const char* key) -> const Display::ColumnConfiguration* {
        for (const auto& c : laps->Columns)
            if (c && c->GetColumnNameKey() == key) return c.get();
        return nullptr;
    };

    std::map<std::string, Row*> rowOfCar;
    int checked = 0;
    for (double minutes : {1.0, 6.5, 13.0, 21.0, 29.5}) {
        SCOPED_TRACE(minutes);
        std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
        ASSERT_TRUE(race.processor->Seek(race.epoch + engine::TimeSpan::FromMinutes(minutes), snapshot));
        page.clock->SetCurrentTime(minutes * 60);
        auto rows = page.Build(snapshot);
        grid.SetData(*rows);
        Frames(1);

        const auto cars = CarRows();
        std::vector<Timing::DriverDataVO*> drivers;
        for (const auto& holder : *rows)
            if (auto* car = dynamic_cast<Timing::DriverDataVO*>(holder->Value().get())) drivers.push_back(car);
        ASSERT_EQ(cars.size(), drivers.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const auto& car = *drivers[i];
            SCOPED_TRACE(car.RacingNumber());
            ASSERT_EQ(cars[i]->Data()->Value().get(), &car) << "rows in the model's order";
            const int position = car.Position()->PositionLabel();
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Position")),
                      position > 0 ? std::to_string(position) : "");
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Driver")), car.Position()->DriverLabel());
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Laps")), TextOf(car.LapCount()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Gap")), TextOf(car.Gap()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Interval")), TextOf(car.Interval()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.LastLap")), TextOf(car.LapTime()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.BestLap")), TextOf(car.BestLapTime()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Sector1")), TextOf(car.SectorTime1()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Sector3")), TextOf(car.SectorTime3()));
            // The same row object follows a car from seek to seek.
            auto [kept, fresh] = rowOfCar.emplace(car.RacingNumber(), cars[i]);
            EXPECT_TRUE(fresh || kept->second == cars[i]);
            ++checked;
        }
        if (minutes > 5) {
            EXPECT_FALSE(GridScene::Text(*cars[2], column("Grid.Header.Gap")).empty());
        }
    }
    EXPECT_GT(checked, 60);
}
