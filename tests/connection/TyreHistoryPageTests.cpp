// The tyre-history tab of a generated race launched headless, late enough for pit stops: its first
// stint column shows each driver's last finished stint, the next columns the stints before, the total
// column the laps on the current set, and the previous-page header stays hidden on the first page;
// the Segments tab's sector headers name the sectors' best performers. Set TIMING_SCREENSHOT_DIR to
// keep both tabs' screenshots at a desktop and a phone screen.
#include "ConnectionTestSupport.h"
#include "display/grid/SegmentHeaderCell.h"
#include "display/grid/StintPagingHeaderCell.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "pages/GridLines.h"
#include "pages/navigators/NavigatorView.h"
#include "pages/tyrehistory/TyreHistoryTable.h"
#include "playback/PlaybackController.h"
#include "ui/navigation/NavBar.h"

#include <cstdlib>

namespace {

using namespace connectiontest;
using pagetest::CarLines;
using pagetest::CellText;

class TyreHistoryPageTest : public ModuleTest {
protected:
    void SetUp() override {} // each case makes its module at its own size

    static bool Showing(const char* grid) {
        const auto* shown = Grid();
        return shown && shown->Configuration() && shown->Configuration()->AssetID == grid && !CarLines(*shown).empty();
    }
    static double RowsTime() {
        auto model = PageGet<Korvane::Timing::DriverDataModel>();
        return model ? model->RowsTime().value_or(0) : 0;
    }
    static std::shared_ptr<Korvane::Timing::DriverDataVO> CarOf(const Korvane::Display::Row& line) {
        return std::dynamic_pointer_cast<Korvane::Timing::DriverDataVO>(line.Data()->Value());
    }
    // The grid form: its first stint column the last finished stint, the next the stints before, the
    // previous-page header hidden on the first page.
    void ExpectTheGridShowsTheEarlierStints() {
        // The tab sets its columns' indexes when it commits, after the crossfade.
        const auto lastFinishedShown = [&] {
            if (!Showing("TyreHistory")) return false;
            for (const auto* line : CarLines(*Grid())) {
                const auto stint = EarlierStint(*CarOf(*line), 1);
                if (CellText(*line, "Grid.Header.Stint1") != (stint ? stint->StintLength() : "")) return false;
            }
            return true;
        };
        ASSERT_TRUE(PumpUntil(lastFinishedShown)) << Tail();

        int earlier = 0;
        for (const auto* line : CarLines(*Grid())) {
            const auto car = CarOf(*line);
            ASSERT_TRUE(car);
            SCOPED_TRACE("car " + car->RacingNumber());
            for (int back = 1; back <= 3; ++back) {
                const auto stint = EarlierStint(*car, back);
                // An empty slot shows no badge.
                EXPECT_EQ(CellText(*line, "Grid.Header.Stint" + std::to_string(back)), stint ? stint->StintLength() : "");
                earlier += stint != nullptr;
            }
            const std::string total = CellText(*line, "Grid.Header.StintTotal");
            if (total != "(none)") { // a phone leaves the column out
                EXPECT_EQ(total, car->CurrentStint() ? car->CurrentStint()->TyreTotal() : "");
            }
        }
        EXPECT_GT(earlier, 0) << "24 minutes in, cars have pitted";
        Korvane::Display::GoToPreviousPageHeaderCell* previous = nullptr;
        for (auto* cell : Grid()->Header()->Container()->Cells())
            if (auto* found = dynamic_cast<Korvane::Display::GoToPreviousPageHeaderCell*>(cell)) previous = found;
        ASSERT_NE(previous, nullptr);
        EXPECT_EQ(previous->State(), Korvane::Display::StintPageState::None) << "the first page has no previous one";
    }
    // The table form a phone shows, with its rows of cars.
    void ExpectTheTableShowsItsRows() {
        const auto tableShown = [&] {
            auto* table = Korvane::SessionPageScenes::Context()->gameObject().GetComponentInChildren<Korvane::TyreHistoryTable>();
            return table && table->gameObject().activeInHierarchy() && !table->Rows().empty();
        };
        ASSERT_TRUE(PumpUntil(tableShown)) << Tail();
    }
    // The stint `back` places before the current one; none when the driver has no such stint.
    static Korvane::Timing::StintVOPtr EarlierStint(const Korvane::Timing::DriverDataVO& car, int back) {
        const auto& stints = car.Stints();
        const int at = stints ? static_cast<int>(stints->size()) - 1 - back : -1;
        return at >= 0 ? std::dynamic_pointer_cast<Korvane::Timing::StintVO>((*stints)[static_cast<std::size_t>(at)]->Value())
                       : nullptr;
    }
};

const GeneratedRace& LongRace() {
    static const GeneratedRace race = GeneratedRace::Make(SessionGen::SessionKind::Race, 7, "tyre-history-page", 30);
    static const FolderRemover remover{race.root};
    return race;
}

} // namespace

TEST_F(TyreHistoryPageTest, TheTabShowsEachDriversEarlierStintsAndSegmentsItsBestPerformers) {
    struct Case {
        int width, height;
        float dpi;
        const char* name;
    } cases[] = {{1280, 720, 96, "TyreHistory-1280x720"}, {1080, 1920, 480, "TyreHistory-1080x1920"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(timing_create(c.width, c.height, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        ASSERT_EQ(timing_set_screen(module, c.dpi, TIMING_ORIENTATION_UNCHANGED), TIMING_OK);
        auto options = Options();
        options.contentRoot = LongRace().root;
        options.sessionPath = LongRace().sessionPath;
        Serve(options);
        Launch(false, Base() + "/static/" + LongRace().sessionPath);
        ASSERT_TRUE(PumpUntil([&] { return Scene() == "RaceSessionPage" && Showing("Laps"); })) << Tail();
        const double seek = Get<StreamFeeds::OmbrixService>()->GetStartTime().TotalSeconds() + 24 * 60;
        Get<Korvane::PlaybackController>()->SetCurrentTime(static_cast<float>(seek));
        ASSERT_TRUE(PumpUntil([&] { return RowsTime() >= seek - 1; })) << Tail();

        auto* navigator = Korvane::SessionPageScenes::Context()->gameObject().GetComponentInChildren<Korvane::NavigatorView>();
        ASSERT_TRUE(navigator && navigator->TabBar());
        navigator->TabBar()->SetSelectedIndex(4); // tyre history
        if (c.width > c.height) {
            ExpectTheGridShowsTheEarlierStints();
        } else {
            ExpectTheTableShowsItsRows();
        }
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (folder) {
            EXPECT_EQ(timing_screenshot(module, (std::string(folder) + "/" + c.name + ".png").c_str()), TIMING_OK);
        }

        // The Segments tab's sector headers name the sectors' best performers.
        navigator->TabBar()->SetSelectedIndex(5);
        auto model = PageGet<Korvane::Timing::DriverDataModel>();
        const auto performersShown = [&] {
            if (!Showing("Segments")) return false;
            int shown = 0;
            for (auto* cell : Grid()->Header()->Container()->Cells())
                if (auto* header = dynamic_cast<Korvane::Display::SegmentHeaderCell*>(cell)) {
                    const int sector = static_cast<int>(header->OverallBestPerfomerComponent()->SectorToRepresent);
                    const auto performer = model->OverallBestSectorPerfomer(sector);
                    if (!performer || header->OverallBestPerfomerComponent()->Driver() != performer->DriverName()) return false;
                    ++shown;
                }
            return shown == 3;
        };
        ASSERT_TRUE(PumpUntil(performersShown)) << Tail();
        if (folder) {
            const std::string name = std::string("Segments") + (c.width > c.height ? "-1280x720" : "-1080x1920");
            EXPECT_EQ(timing_screenshot(module, (std::string(folder) + "/" + name + ".png").c_str()), TIMING_OK);
        }
        EXPECT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
        server.reset();
    }
}
