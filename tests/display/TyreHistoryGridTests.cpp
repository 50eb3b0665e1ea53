// The tyre-history grid on a generated race with pit stops: each page's stint columns show the
// earlier stints the page's indexes pick (the stint's laps beside its compound badge, "0" where a
// driver has no such stint), the total column the laps on the current set, and the paging headers
// show themselves as the tab says and ask for the pages.
#include "../model/GeneratedSessionFixture.h"
#include "GridFixture.h"
#include "display/grid/StintBadgeCell.h"
#include "display/grid/StintPagingHeaderCell.h"
#include "framework/Framework.h"
#include "pages/tyrehistory/TyreHistoryController.h"
#include "pages/tyrehistory/TyreHistoryView.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;

namespace {

// The view model and the controller are created as members and mapped into the context as they
// are, so the tests and the grid's cells work on the same paging state. The scene comes last in
// SetUp because it needs the context's object.
class TyreHistoryGridTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page", nullptr, [this](frameworktest::TestContext& c) {
            // The mappings are handed over as a callback that the context runs itself. The two
            // localisation types are mapped by type alone, while the paging objects are passed as
            // instances the fixture keeps hold of.
            c.singletons = [this](frameworktest::TestContext& t) {
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>();
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>();
                t.MapSingleton<TyreHistoryViewModel>(pages);
                t.MapSingleton<TyreHistoryController>(controller);
            };
        });
        Frames(1);
        scene = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        Frames(1);
    }
    // The columns come back in the configuration's order, and ShowPage uses the position in this
    // list as the column's place on the page. The pointers are borrowed from the configuration.
    std::vector<Display::ColumnConfiguration*> HistoryColumns() const {
        std::vector<Display::ColumnConfiguration*> columns;
        for (const auto& column : configuration->Columns)
            if (column->ColumnName() == Timing::ColumnName::TyreHistory) columns.push_back(column.get());
        return columns;
    }
    // The indexes the tab gives the stint columns for the page shown.
    void ShowPage() {
        // Only the columns' indexes change here; the grid has to pick them up itself during the
        // frames that follow. The cast is to a reference, so a history column that cannot take an
        // index throws std::bad_cast instead of being skipped.
        const auto columns = HistoryColumns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            dynamic_cast<Display::IndexedColumnConfiguration&>(*columns[i])
                .SetIndex(TyreHistoryView::StintIndex(pages->CurrentHistoryPage(), pages->StintsPerPage(), static_cast<int>(i)));
        Frames(2);
    }
    // The result is null both when no header cell has that column name and when the first one
    // found is of another cell type, so callers assert on it before use.
    template <class Cell> Cell* HeaderOf(Timing::ColumnName name) const {
        for (auto* cell : scene->Grid().Header()->Container()->Cells())
            if (cell->ColumnId() && cell->ColumnId()->ColumnName() == name) return dynamic_cast<Cell*>(cell);
        return nullptr;
    }

    std::shared_ptr<TyreHistoryViewModel> pages = std::make_shared<TyreHistoryViewModel>();
    std::shared_ptr<TyreHistoryController> controller = std::make_shared<TyreHistoryController>();
    Display::DataGridConfigurationPtr configuration = Display::GridConfigurations::Get("TyreHistory");
    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> scene;
};

} // namespace

TEST_F(TyreHistoryGridTest, EachPageShowsTheDriversEarlierStints) {
    auto race = model_test::Generated(SessionGen::SessionKind::Race, "tyre-history");
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    // The snapshot is taken at 80% of the race, late enough for pit stops to have happened. The
    // page's clock is set to the same moment below, so that the rows are built for the time the
    // snapshot describes.
    ASSERT_TRUE(race.processor->Seek(race.epoch + race.duration * 0.8, snapshot));
    RacePage page({"TyreHistory"});
    page.clock->SetCurrentTime((race.duration * 0.8).TotalSeconds());
    const auto rows = page.Build(snapshot);
    ASSERT_FALSE(rows->empty());
    auto& grid = scene->Grid();
    grid.SetConfiguration(configuration);
    grid.SetData(*rows);

    const auto columns = HistoryColumns();
    // Page size and stint count are set before the loop asks for the number of pages. The page
    // size is the full count of history columns, so each column has its own place on a page.
    pages->SetStintsPerPage(static_cast<int>(columns.size()));
    pages->SetMaxStintCount(TyreHistoryView::MaxEarlierStints(*rows));
    ASSERT_GT(pages->MaxStintCount(), 0) << "the race has pit stops by then";
    const Display::ColumnConfiguration* total = nullptr;
    for (const auto& column : configuration->Columns)
        if (column->ColumnName() == Timing::ColumnName::StintTotal) total = column.get();
    ASSERT_NE(total, nullptr);

    // Counts the stints found over all pages and cars. Without the check at the end, a run in
    // which each slot was empty would pass by comparing empty text with empty text.
    int earlierStintsShown = 0;
    for (int shown = 0; shown < pages->NumberOfHistoryPages(); ++shown) {
        SCOPED_TRACE("page " + std::to_string(shown));
        pages->SetCurrentHistoryPage(shown);
        ShowPage();
        for (auto* row : grid.OrderedRows()) {
            auto car = std::dynamic_pointer_cast<Timing::DriverDataVO>(row->Data()->Value());
            // Rows that do not hold a driver have no stints to compare.
            if (!car) continue;
            SCOPED_TRACE("car " + car->RacingNumber());
            const auto& stints = *car->Stints();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // StintIndex counts back from the end of the driver's list, so adding the size
                // gives the position. With 4 stints an index of -2 picks stints[2]; with only 1
                // stint it gives -1, which means this driver has no stint for the slot and the
                // cell must be empty. Drivers with few stints therefore run out of entries on the
                // later pages first.
                const int at = static_cast<int>(stints.size()) + TyreHistoryView::StintIndex(shown, pages->StintsPerPage(), static_cast<int>(i));
                auto stint = at >= 0 ? std::dynamic_pointer_cast<Timing::StintVO>(stints[static_cast<std::size_t>(at)]->Value()) : nullptr;
                // A slot without a stint shows no badge.
                EXPECT_EQ(GridScene::Text(*row, columns[i]), stint ? stint->StintLength() : "") << "column " << i;
                earlierStintsShown += stint != nullptr;
            }
            // The total comes from the current stint and not from the paged ones, so it must read
            // the same on each page.
            EXPECT_EQ(GridScene::Text(*row, total), car->CurrentStint() ? car->CurrentStint()->TyreTotal() : "");
        }
    }
    EXPECT_GT(earlierStintsShown, 0);
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

TEST_F(TyreHistoryGridTest, ThePagingHeadersShowAsTheTabSaysAndAskForThePages) {
    auto& grid = scene->Grid();
    grid.SetConfiguration(configuration);
    Frames(2);
    // The header cells are looked up once, after the frames that build them, and these pointers
    // are used through all the steps. The grid's configuration must not be set again in between.
    auto* next = HeaderOf<Display::GoToNextPageHeaderCell>(Timing::ColumnName::TyreHistoryNext);
    auto* previous = HeaderOf<Display::GoToPreviousPageHeaderCell>(Timing::ColumnName::TyreHistoryPrev);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(next->State(), Display::StintPageState::None);
    EXPECT_EQ(next->ShownColour().a, 0) << "hidden until the tab says there is a page";

    // Seven stints at three a page need three pages, so there is a page to go to when next is
    // pressed on page 0.
    pages->SetStintsPerPage(3).SetMaxStintCount(7);
    using Messaging::SendUsing;
    // The steps run in order on the same headers, and each starts from what the one before left.
    // Pressing a button changes only the page: after "next" the previous header is still None
    // until the tab's message shows it, and after "previous" it stays shown on page 0 because no
    // message has hidden it.
    struct Step {
        const char* what;
        std::function<void()> act;
        int page;
        Display::StintPageState nextState, previousState;
    } steps[] = {
        {"the tab shows the buttons",
         [&] {
             // The messages go through the controller's dispatcher, standing in for the tab. The
             // visibility is worked out from the view model, which on page 0 gives a next button
             // and no previous one.
             SendUsing(SetNextTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(pages->NeedsNextButton()), controller->Dispatcher);
             SendUsing(SetPreviousTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(pages->NeedsPreviousButton()), controller->Dispatcher);
         },
         0, Display::StintPageState::Next, Display::StintPageState::None},
        {"next", [&] { next->HandleSimpleButtonOnClick(); }, 1, Display::StintPageState::Next, Display::StintPageState::None},
        {"the tab shows both",
         [&] { SendUsing(SetPreviousTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(true), controller->Dispatcher); },
         1, Display::StintPageState::Next, Display::StintPageState::Previous},
        {"previous", [&] { previous->HandleSimpleButtonOnClick(); }, 0, Display::StintPageState::Next, Display::StintPageState::Previous},
        {"visible twice changes nothing",
         [&] { SendUsing(SetNextTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(true), controller->Dispatcher); },
         0, Display::StintPageState::Next, Display::StintPageState::Previous},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The frame gives the headers time to react to the message or the click before their state
        // is read.
        Frames(1);
        EXPECT_EQ(pages->CurrentHistoryPage(), step.page);
        EXPECT_EQ(next->State(), step.nextState);
        EXPECT_EQ(previous->State(), step.previousState);
        EXPECT_GT(next->ShownColour().a, 0);
    }
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

TEST(TyreHistoryPageSize, APageHoldsTheStintColumnsTheScreenShows) {
    // A page size counting hidden columns would skip the stints those columns stand for on a phone.
    const auto configuration = Display::GridConfigurations::Get("TyreHistory");
    struct Case {
        float viewportWidth;
        std::size_t stintsPerPage;
    } cases[] = {{1280, 6}, {700, 5}, {400, 3}};
    // Each width gets its own filter context, and only the viewport model in it is filled, so the
    // width alone decides which columns remain: all six at 1280, five at 700 and three at 400.
    for (const Case& c : cases) {
        Display::FilterContext context;
        context.ViewportConfigModel = std::make_shared<ViewportConfigModel>();
        auto viewport = std::make_shared<ViewportConfig>();
        viewport->ViewportWidth = c.viewportWidth;
        context.ViewportConfigModel->SetViewportConfig(viewport);
        EXPECT_EQ(TyreHistoryView::ShownHistoryColumns(*configuration, &context).size(), c.stintsPerPage)
            << c.viewportWidth << " wide";
    }
    EXPECT_EQ(TyreHistoryView::ShownHistoryColumns(*configuration, nullptr).size(), 6u) << "no filter context: all";
}
