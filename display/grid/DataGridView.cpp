/*
 * Connects an authored grid to the page's driver data. Awake creates the grid, Begin gives it a
 * configuration and registers the columns, and End withdraws them. Model changes invalidate the
 * view, and the next commit hands rows and selection to the grid. Clicks go the other way, as a
 * message.
 */
#include "display/grid/DataGridView.h"

#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/GridConfigurations.h"
#include "engine/platform/Screen.h"
#include "feed/streaming/OmbrixRedispatchCurrentMessage.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/DriverMessages.h"
#include "shell/viewport/ViewportUtils.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void DataGridView::Awake() {
    grid_ = engine::Ref<DataGrid>(&Built(gameObject()).Child("Grid", Anchor::Fill).Add<DataGrid>());
    UIComponent::Awake();
}

void DataGridView::Begin() {
    UIComponent::Begin();
    auto configuration = GridConfigurations::Get(GridName);
    if (auto* grid = grid_.Get()) {
        // A context set beforehand is kept. It is assigned before the configuration so that it is
        // in place when the column filters are evaluated.
        if (!grid->ColumnFilterContext) grid->ColumnFilterContext = MakeFilterContext();
        grid->SetConfiguration(configuration);
    }
    if (!DriverDataModel || !configuration) return;
    // This view is the key of the registration, and End passes the same pointer to withdraw it.
    DriverDataModel->RegisterActiveColumns(this, DataGridConfigurationExtensions::GetAllColumnNames(configuration.get()));
    // Sent after the registration, so that the current message is handled with the new columns
    // already known.
    Messaging::SendUsing(StreamFeeds::OmbrixRedispatchCurrentMessage::InstanceOf(), Dispatcher);
}

std::shared_ptr<FilterContext> DataGridView::MakeFilterContext() const {
    auto filters = std::make_shared<FilterContext>();
    filters->SessionModel = SessionModel;
    filters->ViewportConfigModel = ViewportConfigModel;
    // The page's own model is passed on as it is, so the filters read its current viewport.
    if (ViewportConfigModel && ViewportConfigModel->ViewportConfig()) return filters;
    // No viewport chosen yet: the screen's own, in the units the viewports are authored in.
    const engine::Vector2 ideal = ViewportUtils::CalculateIdealViewportSize(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}, engine::Screen::dpi());
    auto viewport = std::make_shared<ViewportConfig>();
    viewport->ViewportWidth = ideal.x;
    viewport->ViewportHeight = ideal.y;
    filters->ViewportConfigModel = std::make_shared<Korvane::ViewportConfigModel>();
    filters->ViewportConfigModel->SetViewportConfig(viewport);
    return filters;
}

void DataGridView::End() {
    if (DriverDataModel) DriverDataModel->UnregisterActiveColumns(this);
    UIComponent::End();
}

// Both model events lead to the same invalidation, since a commit passes rows and selection
// together.
void DataGridView::AddListeners() {
    UIComponent::AddListeners();
    if (DriverDataModel) {
        Bind(DriverDataModel->OnDriverData2Changed, this, &DataGridView::Invalidate);
        Bind(DriverDataModel->OnSelectedDriversChanged, this, &DataGridView::Invalidate);
    }
    if (auto* grid = grid_.Get()) Bind(grid->OnSelectedItemsChanged(), this, &DataGridView::HandleSelectedItemsChanged);
}

void DataGridView::CommitProperties() {
    UIComponent::CommitProperties();
    auto* grid = grid_.Get();
    if (!grid || !DriverDataModel) return;
    // Rows go in before the selection that refers to them.
    grid->SetData(DriverDataModel->DriverData2().get());
    grid->SetSelectedItems(DriverDataModel->SelectedDrivers());
}

// The view stores no selection itself: it sends the clicked items out, and the grid is given
// whatever DriverDataModel holds at the next commit.
void DataGridView::HandleSelectedItemsChanged(const GridSelection::Items& items) {
    Messaging::SendUsing(Timing::DriversSelectedMessage::InstanceOf()->SetSelectedDrivers(items), Dispatcher);
}

} // namespace Korvane::Display
