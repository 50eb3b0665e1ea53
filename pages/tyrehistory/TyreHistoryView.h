// The tyre-history tab: its grid's tyre-history columns show each driver's earlier stints, most
// recent first, a page of them at a time. The view keeps the page size, the most earlier stints of
// any driver, the columns' stint indexes and the page buttons in step with the page state.
#pragma once

#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/tyrehistory/TyreHistoryTable.h"
#include "display/filters/FilterContext.h"
#include "pages/tyrehistory/TyreHistoryViewModel.h"

namespace Korvane {

class TyreHistoryView : public LeaderboardTabView {
    VELLOCH_CONFIGURE(LeaderboardTabView, VELLOCH_OPTIONAL(ViewModel, ColumnFilterContext))

public:
    std::shared_ptr<TyreHistoryViewModel> ViewModel;
    // The viewport the width filters judge when the tab has no grid of its own.
    std::shared_ptr<Display::FilterContext> ColumnFilterContext;
    // The table form, shown in place of the grid on a phone.
    engine::Ref<TyreHistoryTable> Table;
    static constexpr int PhoneWidth = 600;

    // Whether the tab shows its table rather than its grid: on a phone, when it has one.
    bool ShowsTable() const;
    // The tab's prototype "TyreHistoryView": its grid, its table and the view; and the table's.
    static void RegisterPrototypes();

    // The stint index of the i-th tyre-history column on a page: counted from the end of a row's
    // stint list, so -2 is the last finished stint.
    static int StintIndex(int page, int stintsPerPage, int column) { return -(2 + page * stintsPerPage + column); }
    // The most earlier stints of any row (the current stint is not history).
    static int MaxEarlierStints(const Timing::RowList& rows);
    // The tyre-history columns the width filters show in `context` (all without one), in order: a
    // page holds as many stints as a phone shows, so paging skips none.
    static std::vector<Display::ColumnConfigurationPtr> ShownHistoryColumns(const Display::DataGridConfiguration& configuration,
                                                                            const Display::FilterContext* context);

protected:
    void AddListeners() override;
    void CommitProperties() override;
    void UpdateDataGrid(Display::DataGrid* grid) override;

private:
    void HandleRowsChanged(const Timing::RowListPtr& rows);
    void UpdateColumnIndexes();
    void UpdatePageButtons();
    std::vector<Display::ColumnConfigurationPtr> HistoryColumns() const;
};

} // namespace Korvane
