// The tyre-history table: rows whose stint cells follow the row's tyre history, a strip of cells
// sized by the page state and sliding a window a page, stint headers numbered by place, and the
// header bar's page buttons; the table filling the slot it is made in.
#include "display/DisplayAssetTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "framework/ContextTestSupport.h"
#include "tests/display/ContentTexts.h"
#include "model/rows/DriverDataVO.h"
#include "pages/tyrehistory/StintCell.h"
#include "pages/tyrehistory/StintHeader.h"
#include "pages/tyrehistory/TyreHistoryController.h"
#include "pages/tyrehistory/TyreHistoryHeaderBar.h"
#include "pages/tyrehistory/TyreHistoryTable.h"
#include "ui/UI.h"

using namespace frameworktest;
using namespace Korvane;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// Fills the stint from a feed record instead of setting its values one by one. Two calls with the
// same arguments give separate objects with equal content, which the equal-data test below depends
// on.
std::shared_ptr<Timing::TyreHistoryStintVO> Stint(const std::string& compound, int laps) {
    StreamFeeds::TimingAppLine::TyreStint feed;
    feed.Compound = compound;
    feed.TotalLaps = laps;
    feed.StartLaps = 0;
    feed.New = "true";
    auto stint = Timing::TyreHistoryStintVO::InstanceOf();
    stint->Fill(feed, nullptr);
    return stint;
}

class TyreHistoryTableTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The width of 400 is what the later guards lean on, such as a slot wider than 300 and a
        // stint window wider than 100.
        display = engine::Display::Open({.headless = true, .width = 400, .height = 300});
        Display::RegisterDisplayAssetTypes();
        RegisterTyreHistoryTablePrototypes();
        // The context maps the fixture's own instances, so a test that changes the model or sends
        // to the controller reaches the same objects the context hands out.
        auto& context = MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>(texts);
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>(texts->LocalisationModel);
                t.MapSingleton<TyreHistoryViewModel>(model);
                t.MapSingleton<TyreHistoryController>(controller);
            };
        });
        auto& canvas = engine::GameObject::Create("Canvas", &context.gameObject());
        canvas.AddComponent<engine::Canvas>();
        // Laid out as the table's list lays out its rows.
        root = &Built(canvas).Child("Table", Anchor::Fill).Column().object();
        Frames(1);
    }
    // A page state of `perPage` stints a page and `pages` pages.
    void Pages(int perPage, int pages) {
        // The page size goes in as a message through the controller, while the stint total is set
        // straight on the model. Pages(3, 2) gives a total of 6, which at 3 a page makes 2 pages.
        // The size comes first because without one the model counts no pages.
        SendUsing(UpdateStintsPerTyreHistoryPageMessage::InstanceOf()->SetStintsPerPage(perPage), controller->Dispatcher);
        model->SetMaxStintCount(perPage * pages);
    }
    // The prototype in a bar of the table's width; its component of that type.
    template <class T> T& Make(const char* prototype) {
        T* found = Built(*root).Instantiate(prototype).Size(0, 33).object().template GetComponentInChildren<T>(true);
        // The method returns a reference, so a missing component has to stop the test here, with
        // the prototype's name, rather than end in a null dereference.
        if (!found) throw std::logic_error(std::string(prototype) + " has no such component");
        // One frame passes before the component is handed out, so a test starts with one that has
        // already been through a frame.
        Frames(1);
        return *found;
    }

    // Built with the fixture, so it exists before SetUp maps it. The tests read and change it
    // directly.
    std::shared_ptr<TyreHistoryViewModel> model = std::make_shared<TyreHistoryViewModel>();
    std::shared_ptr<TyreHistoryController> controller = std::make_shared<TyreHistoryController>();
    // Not owned: it points at the object SetUp makes under the canvas, and is null until then.
    engine::GameObject* root = nullptr;
    // Declared after the model and the controller, so it is destroyed before them.
    std::unique_ptr<engine::Display> display;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> texts = displaytests::EnglishTexts();
};

} // namespace

TEST_F(TyreHistoryTableTest, TheStripHasACellPerStintOfThePagesAndShrinksFromItsEnd) {
    Pages(3, 2);
    auto& row = Make<TyreHistoryItemRenderer>("TyreHistory.Row");
    Frames(1);
    auto* strip = row.gameObject().GetComponentInChildren<TyreHistoryTableRow>();
    ASSERT_NE(strip, nullptr);
    // Two pages of three stints give six cells, although the row has been given no driver yet: the
    // page state alone sets the count.
    ASSERT_EQ(strip->StintCells().size(), 6u);
    std::vector<engine::GameObject*> kept;
    // Plain pointers are enough for the first three, which should survive and are compared by
    // identity.
    for (std::size_t i = 0; i < 3; ++i) kept.push_back(strip->StintCells()[i].Get());
    // These are held as Refs because they are tested after their objects are gone, when a Ref
    // reads as false. The offset of 3 needs the six cells asserted above.
    std::vector<engine::Ref<engine::GameObject>> dropped(strip->StintCells().begin() + 3, strip->StintCells().end());

    // Three stints at three a page leave one page, so the strip should go from six cells to three.
    model->SetMaxStintCount(3);
    Frames(1);
    ASSERT_EQ(strip->StintCells().size(), 3u);
    // The same objects must remain: a strip that rebuilt its cells would pass the size check but
    // fail here.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(strip->StintCells()[i].Get(), kept[i]);
    for (const auto& cell : dropped) EXPECT_FALSE(cell) << "cells 4 to 6 are destroyed";
    // A page shows its three cells across the window.
    const float window = strip->stintsViewport->rect().width;
    // Guards the width check below, which would hold trivially if nothing had been laid out and
    // both widths were 0.
    ASSERT_GT(window, 100);
    EXPECT_NEAR(engine::RectOf(*kept[0]).rect().width, window / 3, 0.5f);
}

TEST_F(TyreHistoryTableTest, TheTableFillsItsSlotAndAPageItsStintsAcrossIt) {
    Pages(3, 1);
    Built slot = Built(*root).Child("Slot", Anchor::Fill);
    auto& table = slot.Instantiate("TyreHistory.Table").Get<TyreHistoryTable>();
    Frames(1);
    auto driver = Timing::DriverDataVO::InstanceOf();
    driver->AddTyreHistoryStint(Stint("SOFT", 12));
    // The row list is a local that Show takes by address, so it has to outlive the frames that
    // follow.
    Timing::RowList rows{Timing::CellHolder::InstanceOf(driver)};
    table.Show(&rows);
    Frames(2);
    const float width = slot.rect().rect().width;
    ASSERT_GT(width, 300);
    EXPECT_NEAR(engine::RectOf(table.gameObject()).rect().width, width, 0.5f);
    ASSERT_EQ(table.Rows().size(), 1u);
    auto* strip = table.Rows()[0]->gameObject().GetComponentInChildren<TyreHistoryTableRow>();
    // The null check comes first, so the size is read only when a strip was found.
    ASSERT_TRUE(strip && strip->StintCells().size() == 3u);
    const float window = strip->stintsViewport->rect().width;
    EXPECT_GT(window, width / 2) << "the stints take what the driver leaves";
    // The driver has one stint but the page holds three, so the cell takes a third of the window
    // and not all of it.
    EXPECT_NEAR(engine::RectOf(*strip->StintCells()[0].Get()).rect().width, window / 3, 0.5f);
}

TEST_F(TyreHistoryTableTest, StintCellsShowTheRowsHistoryAndClearPastItsEnd) {
    // Three cells for a driver with two stints, so the last one has nothing to show.
    Pages(3, 1);
    auto& row = Make<TyreHistoryItemRenderer>("TyreHistory.Row");
    auto driver = Timing::DriverDataVO::InstanceOf();
    driver->AddTyreHistoryStint(Stint("SOFT", 12));
    driver->AddTyreHistoryStint(Stint("HARD", 20));
    row.SetData(driver);
    Frames(2);
    auto cells = row.gameObject().GetComponentsInChildren<StintCell>(true);
    ASSERT_EQ(cells.size(), 3u);
    // Compares pointers: the cell holds the driver's own stint object, not an equal one.
    EXPECT_EQ(cells[0]->Data(), driver->TyreHistoryStints()[0]);
    EXPECT_EQ(cells[1]->Data(), driver->TyreHistoryStints()[1]);
    EXPECT_EQ(cells[2]->Data(), nullptr);

    // A new stint reaches the row through its history event.
    driver->AddTyreHistoryStint(Stint("MEDIUM", 3));
    // No frame runs between this call and the check, so the event has to update the third cell at
    // once.
    driver->NotifyTyreHistoryChanged();
    EXPECT_EQ(cells[2]->Data(), driver->TyreHistoryStints()[2]);
    // The driver has three stints, so 3 is one past the end and -1 is before the start. Both give
    // null instead of reading outside the list.
    EXPECT_EQ(row.GetStintDataForCell(3), nullptr);
    EXPECT_EQ(row.GetStintDataForCell(-1), nullptr);
}

TEST_F(TyreHistoryTableTest, AStintCellGivenEqualDataKeepsWhatItShows) {
    Pages(1, 1);
    auto& row = Make<TyreHistoryItemRenderer>("TyreHistory.Row");
    Frames(1);
    auto* cell = row.gameObject().GetComponentInChildren<StintCell>(true);
    ASSERT_NE(cell, nullptr);
    auto first = Stint("SOFT", 12);
    cell->SetData(first);
    // A different object with equal values. The cell keeps the first one, so its parts are not
    // given new data.
    cell->SetData(Stint("SOFT", 12));
    EXPECT_EQ(cell->Data(), first) << "equal in all five cells";
    auto* laps = cell->gameObject().GetComponentInChildren<Display::StintTotalLapsComponent>(true);
    ASSERT_NE(laps, nullptr);
    EXPECT_EQ(laps->Data(), first->StintTotalLaps());
    // One lap more is enough to count as different, and the laps component must then hold the new
    // stint's value.
    auto other = Stint("SOFT", 13);
    cell->SetData(other);
    EXPECT_EQ(laps->Data(), other->StintTotalLaps());
    // Null is not treated as equal to what is shown: it clears the laps component too.
    cell->SetData(nullptr);
    EXPECT_EQ(laps->Data(), nullptr);
}

TEST_F(TyreHistoryTableTest, TheHeaderBarPagesAndTheStripSlidesAWindowAPage) {
    Pages(2, 3);
    auto& bar = Make<TyreHistoryHeaderBar>("TyreHistory.HeaderBar");
    Frames(1);
    auto headers = bar.gameObject().GetComponentsInChildren<StintHeader>(true);
    // Headers cover all the pages, two a page over three pages, and not just the two in the
    // window.
    ASSERT_EQ(headers.size(), 6u);
    for (std::size_t i = 0; i < headers.size(); ++i)
        EXPECT_EQ(headers[i]->Label()->text(), "Stint " + std::to_string(i + 1));

    auto* left = bar.leftButton.Get();
    auto* right = bar.rightButton.Get();
    ASSERT_TRUE(left && right);
    // The steps run in order on one bar, each starting from the page the last one left. The first
    // clicks nothing and reads the opening state. The repeated right on page 2 and left on page 0
    // must change nothing; they call onClick directly, so an inactive button does not stop them.
    struct Step {
        engine::Button* click;
        int page;
        bool left, right;
    } steps[] = {{nullptr, 0, false, true}, {right, 1, true, true}, {right, 2, true, false}, {right, 2, true, false},
                 {left, 1, true, true},     {left, 0, false, true}, {left, 0, false, true}};
    auto& strip = *bar.stintsContent.Get();
    const float window = bar.stintsViewport->rect().width;
    ASSERT_GT(window, 100);
    for (const Step& step : steps) {
        if (step.click) step.click->onClick.Invoke();
        // Waits out the slide at 30 frames a second. The cast drops a part frame, and the two
        // extra frames cover that.
        Frames(static_cast<int>(TyreHistoryTableRow::SlideSeconds * 30) + 2);
        SCOPED_TRACE("page " + std::to_string(step.page));
        EXPECT_EQ(model->CurrentHistoryPage(), step.page);
        EXPECT_EQ(left->gameObject().activeSelf(), step.left);
        EXPECT_EQ(right->gameObject().activeSelf(), step.right);
        // The strip moves left by whole windows: with a window of 300, page 2 would put it at
        // -600.
        EXPECT_NEAR(strip.anchoredPosition().x, -window * static_cast<float>(step.page), 0.5f);
    }
}
