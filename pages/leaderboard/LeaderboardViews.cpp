/*
 * Feeds the timing tabs' grids and registers the leaderboard prototypes by name. ShowData ends in
 * UpdateDataGrid, which populates the grid before passing on the page's rows and selection.
 */
#include "pages/leaderboard/LeaderboardViews.h"

#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void LeaderboardTabView::ShowData() {
    Populate();
    UpdateDataGrid(DataGrid());
}

void LeaderboardTabView::UpdateDataGrid(Display::DataGrid* grid) {
    Populate(grid);
    // Without a driver data model the grid is still populated, but this step hands it no rows or
    // selection.
    if (DriverDataModel) TabView::UpdateDataGrid(grid, DriverDataModel->DriverData2(), DriverDataModel->SelectedDrivers());
}

void RegisterLeaderboardPrototypes() {
    PrototypeRegistry::Register("LeaderboardNavigator",
                                [](engine::GameObject& object) { object.AddComponent<LeaderboardNavigatorView>(); });
    RegisterTabPrototype<LapsView>("LapsView");
    RegisterTabPrototype<SectorsView>("SectorsView");
    RegisterTabPrototype<BestSectorsView>("BestSectorsView");
    RegisterTabPrototype<CurrentTyreView>("CurrentTyreView");
    RegisterTabPrototype<SegmentTabView>("SegmentTabView");
}

} // namespace Korvane
