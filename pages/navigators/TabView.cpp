/*
 * Connects a tab to its data grid, the driver data model and the feed. Showing the tab registers
 * the columns it needs, asks for the current data to be sent again and shows the data; commits
 * then fill the grid while the tab is visible. Selections made in the grid leave as messages.
 * RegisterTabPrototype builds the object that such a tab lives on.
 */
#include "pages/navigators/TabView.h"

#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/DataGridMessages.h"
#include "feed/streaming/OmbrixRedispatchCurrentMessage.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/DriverMessages.h"
#include "ui/UI.h"

namespace Korvane {

using Messaging::SendUsing;

TabView& TabView::SetConfig(TabConfigPtr config) {
    if (!Change(config_, std::move(config))) return *this;
    Invalidate();
    // Announced at once rather than at the next commit; a tab without a grid configuration sends
    // nothing.
    if (config_ && config_->DataGridConfig)
        SendUsing(Display::ActiveDataGridMessage::InstanceOf()->SetConfiguration(config_->DataGridConfig), Dispatcher);
    return *this;
}

void TabView::CollectComponents() {
    NavigatorContent::CollectComponents();
    dataGrid_ = gameObject().GetComponentInChildren<Display::DataGrid>(true);
}

void TabView::AddListeners() {
    NavigatorContent::AddListeners();
    if (auto* grid = dataGrid_.Get())
        Bind(grid->OnSelectedItemsChanged(), this, &TabView::HandleGridSelectedItemsChanged);
    // Without a driver model the grid's selection is still bound, but no driver changes are
    // followed.
    if (!DriverDataModel) return;
    Bind(DriverDataModel->OnDriverData2Changed, this, &TabView::HandleOnDriverDataChanged);
    Bind(DriverDataModel->OnSelectedDriversChanged, this, &TabView::HandleOnSelectedDriversChanged);
}

void TabView::Show() {
    // Columns come first, so they are already registered when the feed is asked to repeat its
    // current data.
    RegisterActiveColumns();
    DispatchRedispatchMessage();
    ShowData();
    NavigatorContent::Show();
}

void TabView::ShowFinished() {
    DispatchRedispatchMessage();
    NavigatorContent::ShowFinished();
}

void TabView::HideFinished() {
    NavigatorContent::HideFinished();
    // Hiding does not drop the registered columns; OnDestroy does that.
    HideData();
}

void TabView::OnDestroy() {
    NavigatorContent::OnDestroy();
    UnregisterActiveColumns();
}

void TabView::CommitProperties() {
    NavigatorContent::CommitProperties();
    UpdateUI();
}

void TabView::UpdateUI() {
    // A hidden or disabled tab leaves its grid untouched.
    if (gameObject().activeInHierarchy() && enabled() && IsVisible()) UpdateDataGrid(DataGrid());
}

void TabView::RegisterActiveColumns(const std::vector<Timing::ColumnName>& additionalColumns) {
    if (!DriverDataModel) return;
    auto columns = Display::DataGridConfigurationExtensions::GetAllColumnNames(config_ ? config_->DataGridConfig.get() : nullptr);
    columns.insert(columns.end(), additionalColumns.begin(), additionalColumns.end());
    // The tab itself is the key of the registration, so it has to be withdrawn before the tab is
    // gone. Additional columns follow the configured ones, and repeats are not removed here.
    DriverDataModel->RegisterActiveColumns(this, columns);
    registered_ = true;
}

void TabView::UnregisterActiveColumns() {
    // The flag prevents withdrawing what was never registered, and makes a second call do nothing.
    if (DriverDataModel && registered_) DriverDataModel->UnregisterActiveColumns(this);
    registered_ = false;
}

void TabView::DispatchRedispatchMessage() {
    SendUsing(StreamFeeds::OmbrixRedispatchCurrentMessage::InstanceOf(), Dispatcher);
}

void TabView::Populate(Display::DataGrid* grid, const Display::DataGridConfigurationPtr& configuration) {
    // A grid that already has this configuration is not set up again.
    if (grid && configuration != grid->Configuration()) grid->SetConfiguration(configuration);
}

void TabView::UpdateDataGrid(Display::DataGrid* grid, const Timing::RowListPtr& rows,
                             const Timing::RowList& selected) {
    if (!grid) return;
    // Rows go in before the selection, so the selection applies to the new rows. A null row list
    // reaches the grid as null.
    grid->SetData(rows.get());
    grid->SetSelectedItems(selected);
}

void TabView::HandleGridSelectedItemsChanged(const Display::GridSelection::Items& items) {
    SendUsing(Timing::DriversSelectedMessage::InstanceOf()->SetSelectedDrivers(items), Dispatcher);
}

void ConfiguredGridTabView::Populate(Display::DataGrid* grid) {
    if (HasConfiguration()) TabView::Populate(grid, Config()->DataGridConfig);
}

void RegisterTabPrototype(const char* name, void (*addView)(engine::GameObject&)) {
    using Quillory::Sprigo::UI::Builder::Anchor;
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(name, [addView](engine::GameObject& object) {
        // The grid is added before the view, so it is already among the children when the view's
        // CollectComponents looks for it.
        Quillory::Sprigo::UI::Builder::Built(object).Child("Grid", Anchor::Fill).Add<Display::DataGrid>();
        addView(object);
    });
}

} // namespace Korvane
