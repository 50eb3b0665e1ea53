/*
 * Chooses between the grid and the table by viewport width and links both to the page state. Row
 * changes update the view model's largest stint count; a commit sends the page size, then sets the
 * columns' stint indexes and the buttons' visibility from the view model. Page moves themselves
 * are asked for elsewhere and arrive here as view model events.
 */
#include "pages/tyrehistory/TyreHistoryView.h"

#include "display/grid/ColumnConfiguration.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/tyrehistory/TyreHistoryMessages.h"

#include "ui/UI.h"

#include <algorithm>

namespace Korvane {

using Messaging::SendUsing;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void TyreHistoryView::RegisterPrototypes() {
    // The view's builder instantiates "TyreHistory.Table" by name, so that prototype has to be
    // registered before a view is made.
    RegisterTyreHistoryTablePrototypes();
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register("TyreHistoryView", [](engine::GameObject& object) {
        Built view(object);
        view.Child("Grid", Anchor::Fill).Add<Display::DataGrid>();
        Built table = view.Child("Table", Anchor::Fill).Instantiate("TyreHistory.Table");
        // The table starts hidden; UpdateDataGrid decides which of the two forms is active.
        table.object().SetActive(false);
        object.AddComponent<TyreHistoryView>().Table = &table.Get<TyreHistoryTable>();
    });
}

bool TyreHistoryView::ShowsTable() const {
    const auto* grid = DataGrid();
    // The grid's own context wins, and the injected one serves when there is no grid or the grid
    // has none. With neither, the tab stays in its grid form.
    const auto* context = grid && grid->ColumnFilterContext ? grid->ColumnFilterContext.get() : ColumnFilterContext.get();
    Display::WidthUIFilter phone;
    phone.MaxWidth = PhoneWidth;
    return Table && context && phone.AllowRendering(*context);
}

// Exactly one form is active after each call, so a change of width across the limit swaps them at
// the next update.
void TyreHistoryView::UpdateDataGrid(Display::DataGrid* grid) {
    const bool table = ShowsTable();
    if (grid) grid->gameObject().SetActive(!table);
    if (auto* shown = Table.Get()) shown->gameObject().SetActive(table);
    if (!table) {
        LeaderboardTabView::UpdateDataGrid(grid);
        return;
    }
    // The grid keeps the configuration the page size is counted from.
    Populate(grid);
    if (DriverDataModel) Table->Show(DriverDataModel->DriverData2().get());
}

int TyreHistoryView::MaxEarlierStints(const Timing::RowList& rows) {
    int most = 0;
    for (const auto& holder : rows) {
        auto row = std::dynamic_pointer_cast<Timing::DriverDataVO>(holder ? holder->Value() : nullptr);
        if (row && row->Stints()) most = std::max(most, static_cast<int>(row->Stints()->size()));
    }
    // Rows with three and five stints give 4, the current stint being left out; no rows, or only
    // empty stint lists, give 0.
    return most > 0 ? most - 1 : 0;
}

void TyreHistoryView::AddListeners() {
    LeaderboardTabView::AddListeners();
    if (DriverDataModel) Bind(DriverDataModel->OnDriverData2Changed, this, &TyreHistoryView::HandleRowsChanged);
    if (ViewModel) {
        Bind(ViewModel->OnNumberOfHistoryPagesChanged, this, &TyreHistoryView::UpdatePageButtons);
        // A new page changes which stint each column shows, so the whole view is invalidated; a
        // new page count above concerns only the buttons.
        Bind(ViewModel->OnCurrentHistoryPageChanged, this, &TyreHistoryView::Invalidate);
    }
}

void TyreHistoryView::HandleRowsChanged(const Timing::RowListPtr& rows) {
    if (!ViewModel) return;
    const int most = rows ? MaxEarlierStints(*rows) : 0;
    // Row lists can change without altering the largest count, and then the pages need no recount.
    if (most != ViewModel->MaxStintCount()) ViewModel->SetMaxStintCount(most);
}

std::vector<Display::ColumnConfigurationPtr>
TyreHistoryView::ShownHistoryColumns(const Display::DataGridConfiguration& configuration,
                                     const Display::FilterContext* context) {
    std::vector<Display::ColumnConfigurationPtr> columns;
    for (std::size_t i = 0; i < configuration.Columns.size(); ++i) {
        const auto& column = configuration.Columns[i];
        // `i` is the column's place in the full configuration, which is what IsColumnShown
        // expects, not its place among the tyre-history columns.
        if (column && column->ColumnName() == Timing::ColumnName::TyreHistory &&
            (!context || configuration.IsColumnShown(i, *context)))
            columns.push_back(column);
    }
    return columns;
}

std::vector<Display::ColumnConfigurationPtr> TyreHistoryView::HistoryColumns() const {
    if (!Config() || !Config()->DataGridConfig) return {};
    const auto* grid = DataGrid();
    // Unlike in ShowsTable, a grid without a context does not fall back to the injected one: null
    // is passed and the tyre-history columns all count.
    return ShownHistoryColumns(*Config()->DataGridConfig,
                               grid ? grid->ColumnFilterContext.get() : ColumnFilterContext.get());
}

void TyreHistoryView::CommitProperties() {
    LeaderboardTabView::CommitProperties();
    // Sent before the indexes are set, because they are worked out from the view model's page
    // size. Without a grid configuration the size sent is 0.
    SendUsing(UpdateStintsPerTyreHistoryPageMessage::InstanceOf()->SetStintsPerPage(
                  static_cast<int>(HistoryColumns().size())),
              Dispatcher);
    UpdateColumnIndexes();
    UpdatePageButtons();
}

void TyreHistoryView::UpdateColumnIndexes() {
    if (!ViewModel) return;
    try {
        const auto columns = HistoryColumns();
        // On page 1 with four stints per page, column 2 gets -(2 + 4 + 2) = -8. A column that is
        // not an indexed one is passed over but still uses up its `i`.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (auto* indexed = dynamic_cast<Display::IndexedColumnConfiguration*>(columns[i].get()))
                indexed->SetIndex(StintIndex(ViewModel->CurrentHistoryPage(), ViewModel->StintsPerPage(), static_cast<int>(i)));
    } catch (const std::exception& e) {
        // A failure is logged and goes no further, so the commit still reaches the page buttons;
        // columns not yet visited keep their former index.
        engine::Log::Info("error:{0}", e.what());
    }
}

// Both messages go out on each call, whether or not the visibility has changed.
void TyreHistoryView::UpdatePageButtons() {
    if (!ViewModel) return;
    SendUsing(SetNextTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(ViewModel->NeedsNextButton()),
              Dispatcher);
    SendUsing(SetPreviousTyreHistoryPageButtonVisibilityMessage::InstanceOf()->SetIsVisible(
                  ViewModel->NeedsPreviousButton()),
              Dispatcher);
}

} // namespace Korvane
