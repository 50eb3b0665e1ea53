// The insights navigator and its championship prediction tabs: the drivers' table, the constructors'
// table, and a tab with both (the drivers' in its first grid, the constructors' in its second). They
// take their rows from the championship models, which their controllers fill from the same snapshots
// as the timing rows, so the tabs refresh on the timing rows' events. The tables keep no selection.
#pragma once

#include "display/grid/SecondaryDataGrid.h"
#include "pages/navigators/NavigatorView.h"
#include "pages/navigators/TabView.h"
#include "playback/insights/ChampionshipVO.h"

namespace Korvane {

class InsightsNavigatorViewModel : public NavigatorViewModel {};

class InsightsNavigatorView : public NavigatorView {
    VELLOCH_CONFIGURE(NavigatorView, VELLOCH_OPTIONAL(InsightsNavigatorViewModel))

public:
    std::shared_ptr<Korvane::InsightsNavigatorViewModel> InsightsNavigatorViewModel;
    NavigatorViewModel* ViewModel() const override { return InsightsNavigatorViewModel.get(); }
};

// The rows of a championship table, with no row selected.
void ShowChampionshipTable(Display::DataGrid* grid, const Timing::RowListPtr& rows);

class InsightsDriversTabView : public ConfiguredGridTabView {
    VELLOCH_CONFIGURE(ConfiguredGridTabView, VELLOCH_INJECT(DriverChampionshipPointModel))

public:
    std::shared_ptr<Insights::DriverChampionshipPointModel> DriverChampionshipPointModel;

protected:
    void UpdateDataGrid(Display::DataGrid* grid) override;
};

class InsightsConstructorsTabView : public ConfiguredGridTabView {
    VELLOCH_CONFIGURE(ConfiguredGridTabView, VELLOCH_INJECT(ConstructorChampionshipPointModel))

public:
    std::shared_ptr<Insights::ConstructorChampionshipPointModel> ConstructorChampionshipPointModel;

protected:
    void UpdateDataGrid(Display::DataGrid* grid) override;
};

class InsightsTabView : public ConfiguredGridTabView {
    VELLOCH_CONFIGURE(ConfiguredGridTabView,
                      VELLOCH_INJECT(DriverChampionshipPointModel, ConstructorChampionshipPointModel))

public:
    std::shared_ptr<Insights::DriverChampionshipPointModel> DriverChampionshipPointModel;
    std::shared_ptr<Insights::ConstructorChampionshipPointModel> ConstructorChampionshipPointModel;

    Display::SecondaryDataGrid* SecondaryDataGrid() const { return secondary_.Get(); }
    void ShowData() override;
    void UpdateUI() override;
    using ConfiguredGridTabView::RegisterActiveColumns;
    void RegisterActiveColumns() override;

protected:
    void CollectComponents() override;
    using ConfiguredGridTabView::Populate;
    void Populate(Display::DataGrid* grid) override;
    void UpdateDataGrid(Display::DataGrid* grid) override;

private:
    // The secondary grid's configuration, when this tab has a secondary grid and an insights one.
    Display::DataGridConfigurationPtr SecondaryConfiguration() const;

    engine::Ref<Display::SecondaryDataGrid> secondary_;
};

// Registers "InsightsNavigator", "InsightsDriversTabView", "InsightsConstructorsTabView" and
// "InsightsTabView" (its two grids side by side).
void RegisterInsightsPrototypes();

} // namespace Korvane
