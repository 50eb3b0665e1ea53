// A tab over the timing rows. Shown, it registers the columns of its grid configuration with the row
// model and asks for the current snapshot again, so the rows carry them at once; destroyed, it drops
// exactly its own registration. It hands its grid the rows and the selection at the end of a frame in
// which either changed, while it is active and visible.
#pragma once

#include "display/grid/DataGrid.h"
#include "model/DriverDataModel.h"
#include "pages/layout/PageConfigs.h"
#include "ui/content/NavigatorContent.h"

namespace Korvane {

class TabView : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::Content::NavigatorContent, VELLOCH_INJECT(DriverDataModel))

public:
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

    bool HasConfiguration() const { return config_ != nullptr; }
    const TabConfigPtr& Config() const { return config_; }
    // A different configuration invalidates and announces its grid configuration.
    TabView& SetConfig(TabConfigPtr config);

    Display::DataGrid* DataGrid() const { return dataGrid_.Get(); }

    void Show() override;
    virtual void UpdateUI();
    virtual void ShowData() { Populate(); }
    virtual void HideData() {}
    // The configuration's columns (a tab with more grids adds theirs).
    virtual void RegisterActiveColumns() { RegisterActiveColumns(std::vector<Timing::ColumnName>{}); }
    // The configuration's columns followed by the additional ones.
    virtual void RegisterActiveColumns(const std::vector<Timing::ColumnName>& additionalColumns);
    void UnregisterActiveColumns();
    void DispatchRedispatchMessage();

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;
    void ShowFinished() override;
    void HideFinished() override;
    void OnDestroy() override;

    virtual void UpdateDataGrid(Display::DataGrid* grid) = 0;
    virtual void Populate() { Populate(DataGrid()); }
    virtual void Populate(Display::DataGrid* grid) = 0;
    void Populate(Display::DataGrid* grid, const Display::DataGridConfigurationPtr& configuration);
    void UpdateDataGrid(Display::DataGrid* grid, const Timing::RowListPtr& rows, const Timing::RowList& selected);

    virtual void HandleOnDriverDataChanged() { Invalidate(); }
    virtual void HandleOnSelectedDriversChanged() { Invalidate(); }
    // The grid's selection goes to the page as the selected drivers.
    void HandleGridSelectedItemsChanged(const Display::GridSelection::Items& items);

private:
    TabConfigPtr config_;
    engine::Ref<Display::DataGrid> dataGrid_;
    bool registered_ = false;
};

// A tab whose grid shows its configuration's grid.
class ConfiguredGridTabView : public TabView {
protected:
    void Populate() override { Populate(DataGrid()); }
    void Populate(Display::DataGrid* grid) override;
};

// Registers the prototype of a tab: its view over a grid that fills it.
void RegisterTabPrototype(const char* name, void (*addView)(engine::GameObject&));
template <class View> void RegisterTabPrototype(const char* name) {
    RegisterTabPrototype(name, [](engine::GameObject& object) { object.AddComponent<View>(); });
}

} // namespace Korvane
