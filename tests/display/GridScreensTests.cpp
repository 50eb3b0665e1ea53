// Every authored driver grid on a generated race at a desktop and a phone size: each shows a header
// cell per column its width filters allow and a row per car, fewer columns on the phone, and nothing
// logs an error. Set TIMING_SCREENSHOT_DIR to keep the screenshots.
#include "../model/GeneratedSessionFixture.h"
#include "GridFixture.h"
#include "tests/display/ContentTexts.h"
#include "playback/insights/ChampionshipVO.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;

namespace {

// Each name is looked up both as a RacePage grid and as a display configuration. Laps has to stay
// in the list: the test's last check reads shown["Laps"], and without the entry the map would
// supply 0, which fails the desktop check but passes the phone one.
const std::vector<std::string> DriverGrids{"Laps",    "Sectors", "BestSectors", "CurrentTyre", "Segments",
                                           "TyreHistory", "Tracker", "Sector",   "Telemetry",  "Compare"};
// The driver tracker's grids share the height beside the map among the cars.
bool AutoSizes(const std::string& grid) {
    // Chooses the scene's AutoSize form and switches on the two row height checks in the test
    // below.
    return grid == "Tracker" || grid == "Sector" || grid == "Telemetry" || grid == "Compare";
}

// Width and height are screen pixels and scale divides them into layout units: the phone's 1920
// pixels at scale 3 are 640 units high, the desktop's 720 at scale 1 stay 720.
struct Size {
    int width, height;
    float scale;
};

class GridScreensTest : public frameworktest::FrameworkTest {
protected:
    // The error lines but those of the localisation this test page does not map.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : Lines(engine::LogType::Error))
            if (line.find("Localisation") == std::string::npos && line.find("resource bundle") == std::string::npos)
                errors.push_back(line);
        return errors;
    }
    // A fresh loop and screen of that size with a grid on a page context.
    GridScene& Show(Size size, GridScene::Form form = GridScene::Form::Plain) {
        // Released in the reverse of the order they are made in: the scene, then the display, and
        // only then does emplace end the old loop.
        scene.reset();
        display.reset();
        loop.emplace(engine::PlayerLoop::Mode::Test);
        display = engine::Display::Open({.headless = true, .width = size.width, .height = size.height});
        // English headers, so the screenshots read as a user's screen.
        auto& context = MakeContext("Page", nullptr, [this](frameworktest::TestContext& c) {
            // Maps the fixture's English texts into the page's own context, controller and model
            // both, so every fresh page resolves its headers from the same loaded texts.
            c.singletons = [this](frameworktest::TestContext& self) {
                self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>(texts);
                self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>(texts->LocalisationModel);
            };
        });
        Frames(1);
        scene = std::make_unique<GridScene>(*this, context.gameObject(), size.width, size.height, size.scale, form);
        return *scene;
    }
    // Does nothing unless the variable is set. The size is part of the name, as in
    // Laps-1280x720.png, so the two runs of a grid do not overwrite each other.
    void Keep(const std::string& name, Size size) {
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (!folder) return;
        const auto file = name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(display->SaveScreenshot((std::filesystem::path(folder) / file).string()));
    }

    std::unique_ptr<engine::Display> display;
    std::unique_ptr<GridScene> scene;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> texts = displaytests::EnglishTexts();
};

} // namespace

TEST_F(GridScreensTest, EveryDriverGridShowsItsColumnsAtBothSizes) {
    auto race = model_test::Generated(SessionGen::SessionKind::Race, "grid-screens");
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    // One snapshot at twenty minutes serves all the screens; the page clock below is set to 20 *
    // 60 = 1200 seconds from the same epoch, so both speak of the same moment.
    ASSERT_TRUE(race.processor->Seek(race.epoch + engine::TimeSpan::FromMinutes(20), snapshot));
    for (const Size size : {Size{1280, 720, 1}, Size{1080, 1920, 3}}) {
        std::map<std::string, std::size_t> shown;
        for (const auto& name : DriverGrids) {
            SCOPED_TRACE(name + " at " + std::to_string(size.width));
            GridScene& scene = Show(size, AutoSizes(name) ? GridScene::Form::AutoSize : GridScene::Form::Plain);
            RacePage page({name});
            page.clock->AssignFirstDeltaTime(race.epoch);
            page.clock->SetCurrentTime(20 * 60);
            // The first build only supplies rows to select from. The second and fifth are picked,
            // so the race needs at least five cars, and the rows are built again once the model
            // knows the selection.
            auto rows = page.Build(snapshot);
            // Two cars selected: the comparison cells fill.
            page.model->SetSelectedDrivers(Timing::RowList{(*rows)[1], (*rows)[4]});
            rows = page.Build(snapshot);
            page.BuildTracker(snapshot);
            scene.Grid().SetConfiguration(Display::GridConfigurations::Get(name));
            scene.Grid().SetData(*rows);
            scene.Grid().SetSelectedItems(page.model->SelectedDrivers());
            Frames(3);

            // The expected count is worked out from the grid's own configuration and the scene's
            // filters, each shown column adding 1, so a hidden column must have no header cell.
            const auto& configuration = *scene.Grid().Configuration();
            std::size_t allowed = 0;
            for (std::size_t i = 0; i < configuration.Columns.size(); ++i)
                allowed += configuration.IsColumnShown(i, *scene.filters);
            ASSERT_NE(scene.Grid().Header(), nullptr);
            EXPECT_EQ(scene.Grid().Header()->Container()->Cells().size(), allowed);
            EXPECT_EQ(scene.Grid().Rows().size(), rows->size());
            shown[name] = allowed;
            if (AutoSizes(name)) {
                // Layout height: 1920 / 3 = 640 on the phone, so twenty cars may be at most 32
                // units tall each. With rows above 20 units, no more than 31 cars can pass both
                // checks there.
                const float height = static_cast<float>(size.height) / size.scale;
                EXPECT_GT(scene.Grid().RowHeight(), 20) << "legible rows";
                EXPECT_LE(scene.Grid().RowHeight() * static_cast<float>(rows->size()), height)
                    << "every car on one screen";
            }
            EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
            Keep(name, size);
        }
        if (size.width > size.height) {
            EXPECT_GT(shown["Laps"], 8u) << "a desktop shows the whole Laps grid";
        } else {
            EXPECT_LE(shown["Laps"], 6u) << "a phone shows fewer columns";
        }
    }
}

namespace {

// Ten championship rows: current and predicted positions and points, places gained or lost.
Timing::RowList ChampionshipRows(bool drivers) {
    Timing::RowList rows;
    for (int n = 1; n <= 10; ++n) {
        // Both kinds share ChampionshipRowVO, so only the name is set by branch and the rest is
        // filled once through the base.
        std::shared_ptr<Insights::ChampionshipRowVO> row;
        if (drivers) {
            auto driver = Insights::DriverChampionshipVO::InstanceOf();
            driver->SetRacingNumber(std::to_string(n));
            row = driver;
        } else {
            auto team = Insights::ConstructorChampionshipVO::InstanceOf();
            team->SetTeamName("Team" + std::to_string(n));
            row = team;
        }
        row->SetOrder(n);
        // Rows 2 and 3 trade places in the prediction; the others keep theirs.
        const int predicted = n == 3 ? 2 : n == 2 ? 3 : n;
        row->Get<Insights::InsightVO>(row->_currentPosition)->SetText(std::to_string(n));
        row->Get<Insights::InsightVO>(row->_predictedPosition)->SetText(std::to_string(predicted));
        row->Get<Insights::InsightVO>(row->_currentPoint)->SetText(std::to_string(300 - n * 20));
        // Predicted points are the current ones plus 18, less 8 for row 2: row 1 goes from 280 to
        // 298, row 2 from 260 to 270.
        row->Get<Insights::InsightVO>(row->_predictedPoint)->SetText(std::to_string(318 - n * 20 - (n == 2) * 8));
        auto delta = row->Get<Timing::PositionDeltaVO>(row->_positionDelta2);
        // Text and state are chosen separately and have to agree with the swap above: row 3 gains
        // one place, row 2 loses one, the rest show an empty text.
        delta->SetText(n == 3 ? "+1" : n == 2 ? "-1" : "");
        delta->SetState(n == 3 ? Timing::DeltaState::Gaining : n == 2 ? Timing::DeltaState::Losing : Timing::DeltaState::NoChange);
        auto position = row->Get<Timing::PositionVO>(row->_position2);
        position->SetDriverFullName("Driver" + std::to_string(n)).SetTeamName("Team" + std::to_string(n));
        // Red runs from 60 for row 1 to 240 for row 10; a row 11 would give 260 and no longer fit
        // the byte.
        position->SetTeamColor(engine::Color32(static_cast<std::uint8_t>(40 + n * 20), 110, 200, 255));
        rows.push_back(Timing::CellHolder::InstanceOf(row));
    }
    return rows;
}

} // namespace

// The insights tab's two grids on one screen: the drivers' standings above, the constructors' in
// the second grid below.
TEST_F(GridScreensTest, TheChampionshipGridsShowTheirRows) {
    for (const Size size : {Size{1280, 720, 1}, Size{1080, 1920, 3}}) {
        SCOPED_TRACE(size.width);
        GridScene& scene = Show(size, GridScene::Form::WithSecondary);
        const auto drivers = ChampionshipRows(true), teams = ChampionshipRows(false);
        scene.Grid().SetConfiguration(Display::GridConfigurations::Get("Drivers"));
        scene.Grid().SetData(drivers);
        scene.Secondary().SetConfiguration(Display::GridConfigurations::Get("Constructors"));
        scene.Secondary().SetData(teams);
        Frames(3);
        for (auto* grid : {&scene.Grid(), &scene.Secondary()}) {
            ASSERT_EQ(grid->Rows().size(), 10u);
            const auto* predicted = grid->Configuration()->Columns[4].get();
            // Row 1's predicted points, 318 - 20 = 298; its current points are 280, so the check
            // also tells the two columns apart.
            EXPECT_EQ(GridScene::Text(*grid->OrderedRows()[0], predicted), "298");
        }
        EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
        Keep("Insights", size);
    }
}
