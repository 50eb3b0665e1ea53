// Tyre-history paging: the page count and the page shown as the stints and the page size change,
// the page requests of the cells and the header bar, the stint indexes of a page's columns, the most
// earlier stints of the rows, and the page buttons the view asks for.
#include "framework/ContextTestSupport.h"
#include "model/rows/DriverDataVO.h"
#include "pages/tyrehistory/TyreHistoryController.h"
#include "pages/tyrehistory/TyreHistoryView.h"

using namespace frameworktest;
using namespace Korvane;

TEST(TyreHistoryPaging, PagesAndButtonsFollowTheStintsAndThePageSize) {
    // The page is the one asked for and shown is the one the model ends on; they differ where the
    // request is ignored.
    struct Case {
        int stintsPerPage, maxStints, page;
        int pages, shown;
        bool next, previous;
    } cases[] = {
        {3, 0, 0, 1, 0, false, false}, // no earlier stints: one page, no buttons
        {3, 7, 0, 3, 0, true, false},
        {3, 7, 1, 3, 1, true, true},
        {3, 7, 2, 3, 2, false, true},
        {3, 7, 3, 3, 0, true, false},  // beyond the last page: ignored
        {3, 7, -1, 3, 0, true, false},
        {0, 7, 1, 0, 0, false, false}, // before the view's first commit nothing is counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stintsPerPage) + " per page, " + std::to_string(c.maxStints) + " stints, page " +
                     std::to_string(c.page));
        // Each case has a new model, so an ignored request leaves the starting page 0 and not a
        // page from the case before.
        TyreHistoryViewModel model;
        // The order matters: the page is checked against the page count, which needs the size and
        // the total first. Seven stints at three a page fill two pages and start a third, so page
        // 2 is accepted and page 3 is not.
        model.SetStintsPerPage(c.stintsPerPage).SetMaxStintCount(c.maxStints).SetCurrentHistoryPage(c.page);
        EXPECT_EQ(model.NumberOfHistoryPages(), c.pages);
        EXPECT_EQ(model.CurrentHistoryPage(), c.shown);
        EXPECT_EQ(model.NeedsNextButton(), c.next);
        EXPECT_EQ(model.NeedsPreviousButton(), c.previous);
    }
}

TEST(TyreHistoryPaging, FewerStintsMoveToTheLastPageBeforeThePageCountChanges) {
    TyreHistoryViewModel model;
    model.SetStintsPerPage(3).SetMaxStintCount(7).SetCurrentHistoryPage(2);
    std::vector<std::string> events;
    // Both listeners write to one list, so the comparison below checks their order as well as
    // their values.
    model.OnCurrentHistoryPageChanged.AddListener([&](int page) { events.push_back("page " + std::to_string(page)); });
    model.OnNumberOfHistoryPagesChanged.AddListener([&](int pages) { events.push_back("pages " + std::to_string(pages)); });
    // Two stints fit on one page, so page 2 no longer exists. The page event comes first, so a
    // listener to the page count already finds the model on a page that remains.
    model.SetMaxStintCount(2);
    EXPECT_EQ(events, (std::vector<std::string>{"page 0", "pages 1"}));
}

TEST(TyreHistoryPaging, StintIndexesOfAPageCountBackFromTheLastFinishedStint) {
    // The first column of page 0 is -2, and each further column or page counts down from there.
    EXPECT_EQ(TyreHistoryView::StintIndex(0, 3, 0), -2);
    std::vector<int> page2;
    for (int column = 0; column < 3; ++column) page2.push_back(TyreHistoryView::StintIndex(2, 3, column));
    // Page 2 skips two pages of three columns: -2 - 6 = -8 for the first column, then -9 and -10.
    EXPECT_EQ(page2, (std::vector<int>{-8, -9, -10}));
}

TEST(TyreHistoryPaging, TheMostEarlierStintsOfTheRows) {
    // A negative count leaves the stint list unset, while 0 sets an empty one, so the two cases
    // stay distinct.
    auto row = [](int stints) {
        auto driver = std::make_shared<Timing::DriverDataVO>();
        if (stints >= 0) {
            auto list = std::make_shared<Timing::DriverDataVO::StintList>();
            // The entries are null, so the expected results rest on the length of the list and not
            // on what is in it.
            for (int i = 0; i < stints; ++i) list->push_back(nullptr);
            driver->SetStints(list);
        }
        auto holder = std::make_shared<Timing::CellHolder>();
        holder->SetValue(driver);
        return holder;
    };
    // The result is the longest list less one, and never below 0: for 2, 4 and 3 stints it is 4 -
    // 1 = 3, for a single stint it is 0. No rows, unset lists and empty lists also give 0.
    struct Case {
        std::vector<int> stints; // -1: a row without a stint list
        int expected;
    } cases[] = {{{}, 0}, {{-1, 0}, 0}, {{1}, 0}, {{2, 4, 3}, 3}, {{-1, 4}, 3}};
    for (const Case& c : cases) {
        Timing::RowList rows;
        for (int stints : c.stints) rows.push_back(row(stints));
        EXPECT_EQ(TyreHistoryView::MaxEarlierStints(rows), c.expected);
    }
}

namespace {

class TyreHistoryControllerTest : public FrameworkTest {
protected:
    // The controller's dispatcher is used by Send, so the context that holds the controller is
    // made, and a frame run, before a test begins.
    void SetUp() override {
        FrameworkTest::SetUp();
        MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<TyreHistoryViewModel>(model);
                t.MapSingleton<TyreHistoryController>(controller);
            };
        });
        Frames(1);
    }
    // The tests read the model right after sending, with no frame between, so they rely on the
    // message being handled during the call.
    template <class M> void Send(std::shared_ptr<M> message) { SendUsing(message, controller->Dispatcher); }

    std::shared_ptr<TyreHistoryViewModel> model = std::make_shared<TyreHistoryViewModel>();
    std::shared_ptr<TyreHistoryController> controller = std::make_shared<TyreHistoryController>();
};

} // namespace

TEST_F(TyreHistoryControllerTest, PageRequestsOfTheCellsAndTheHeaderBar) {
    Send(GoToNextTyreHistoryPageMessage::InstanceOf());
    EXPECT_EQ(model->CurrentHistoryPage(), 0) << "no page size yet: every request is ignored";
    // From here requests count: a size of 3 and a total of 7 give pages 0 to 2.
    Send(UpdateStintsPerTyreHistoryPageMessage::InstanceOf()->SetStintsPerPage(3));
    model->SetMaxStintCount(7);
    ASSERT_EQ(model->NumberOfHistoryPages(), 3);

    using Goto = GotoTyreHistoryPageRequestMessage;
    // The steps share one model, so each expected page follows from the one before: 0, 1, 2, 2, 2,
    // 2, 1, 0. The named negative indexes ask for a move relative to the page shown, although the
    // model itself ignores a page of -1, so the controller has to turn them into a real page.
    // Index 5 is past the end and leaves page 2 in place.
    struct Step {
        std::function<void()> send;
        int page;
    } steps[] = {
        {[&] { Send(Goto::InstanceOf()->SetPageIndex(Goto::PreviousPage)); }, 0}, // -2 on page 0
        {[&] { Send(GoToNextTyreHistoryPageMessage::InstanceOf()); }, 1},
        {[&] { Send(Goto::InstanceOf()->SetPageIndex(2)); }, 2},
        {[&] { Send(Goto::InstanceOf()->SetPageIndex(Goto::NextPage)); }, 2}, // -1 on the last page
        {[&] { Send(GoToNextTyreHistoryPageMessage::InstanceOf()); }, 2},
        {[&] { Send(Goto::InstanceOf()->SetPageIndex(5)); }, 2},
        {[&] { Send(GoToPreviousTyreHistoryPageMessage::InstanceOf()); }, 1},
        {[&] { Send(Goto::InstanceOf()->SetPageIndex(Goto::PreviousPage)); }, 0},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].send();
        EXPECT_EQ(model->CurrentHistoryPage(), steps[i].page) << "step " << i;
    }
}
