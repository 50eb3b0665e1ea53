/*
 * Fills the championship tables of the insights tabs and registers the prototypes that build them.
 * Each refresh configures the grid through Populate and then gives it the model's rows. The
 * combined tab does this for two grids, finding the second by its type among its children, and
 * refreshes both when shown and on UI updates while visible.
 */
#include "pages/insights/InsightsViews.h"

#include "display/grid/DataGridConfigurationExtensions.h"
#include "pages/layout/PageConfigs.h"
#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void ShowChampionshipTable(Display::DataGrid* grid, const Timing::RowListPtr& rows) {
    // A tab may lack a grid, for instance the combined tab's secondary one, and is then left
    // alone.
    if (!grid) return;
    grid->SetData(rows.get());
    // Clearing the selection on every refresh keeps a row from staying selected after new data.
    grid->SetSelectedItems({});
}

void InsightsDriversTabView::UpdateDataGrid(Display::DataGrid* grid) {
    Populate(grid);
    if (DriverChampionshipPointModel) ShowChampionshipTable(grid, DriverChampionshipPointModel->Drivers());
}

void InsightsConstructorsTabView::UpdateDataGrid(Display::DataGrid* grid) {
    Populate(grid);
    if (ConstructorChampionshipPointModel) ShowChampionshipTable(grid, ConstructorChampionshipPointModel->Teams());
}

void InsightsTabView::CollectComponents() {
    ConfiguredGridTabView::CollectComponents();
    secondary_ = gameObject().GetComponentInChildren<Display::SecondaryDataGrid>(true);
}

Display::DataGridConfigurationPtr InsightsTabView::SecondaryConfiguration() const {
    // The cast gives null for a missing configuration or one of another kind, and the result is
    // then null, as it is without a secondary grid.
    const auto* config = dynamic_cast<const InsightsTabConfig*>(Config().get());
    return secondary_ && config ? config->SecondaryDataGridConfig : nullptr;
}

void InsightsTabView::Populate(Display::DataGrid* grid) {
    ConfiguredGridTabView::Populate(grid);
    // With a configuration of another kind the secondary grid is not touched, rather than being
    // populated with null.
    if (dynamic_cast<const InsightsTabConfig*>(Config().get()))
        TabView::Populate(secondary_.Get(), SecondaryConfiguration());
}

void InsightsTabView::UpdateDataGrid(Display::DataGrid* grid) {
    Populate(grid);
    if (DriverChampionshipPointModel) ShowChampionshipTable(grid, DriverChampionshipPointModel->Drivers());
    // The two models are tested separately, so either table can fill without the other.
    if (ConstructorChampionshipPointModel)
        ShowChampionshipTable(secondary_.Get(), ConstructorChampionshipPointModel->Teams());
}

void InsightsTabView::ShowData() {
    ConfiguredGridTabView::ShowData();
    UpdateDataGrid(DataGrid());
}

void InsightsTabView::UpdateUI() {
    ConfiguredGridTabView::UpdateUI();
    // A hidden tab skips the work; ShowData refreshes it when it is next shown.
    if (gameObject().activeInHierarchy() && enabled() && IsVisible()) UpdateDataGrid(DataGrid());
}

void InsightsTabView::RegisterActiveColumns() {
    const auto secondary = SecondaryConfiguration();
    // Without a secondary configuration the base class's own registration applies. Otherwise the
    // secondary grid's column names go to the overload that takes names, which the header's
    // using-declaration keeps visible beside this override.
    if (!secondary) return ConfiguredGridTabView::RegisterActiveColumns();
    RegisterActiveColumns(Display::DataGridConfigurationExtensions::GetAllColumnNames(secondary.get()));
}

void RegisterInsightsPrototypes() {
    PrototypeRegistry::Register("InsightsNavigator",
                                [](engine::GameObject& object) { object.AddComponent<InsightsNavigatorView>(); });
    RegisterTabPrototype<InsightsDriversTabView>("InsightsDriversTabView");
    RegisterTabPrototype<InsightsConstructorsTabView>("InsightsConstructorsTabView");
    // The drivers' table on the left, the constructors' on the right.
    PrototypeRegistry::Register("InsightsTabView", [](engine::GameObject& object) {
        // The grids are built before the view is added below, since the view searches its children
        // for them. The right one has its own type, which is how CollectComponents tells it from
        // the left.
        Built tables = Built(object).Child("Tables", Anchor::Fill).Row(8);
        tables.Cell("Drivers").Flexible().Child("Grid", Anchor::Fill).Add<Display::DataGrid>();
        tables.Cell("Constructors").Flexible().Child("Grid", Anchor::Fill).Add<Display::SecondaryDataGrid>();
        object.AddComponent<InsightsTabView>();
    });
}

} // namespace Korvane
