/*
 * Turns a grid configuration into the cells of one strip. Setting a configuration runs Populate,
 * which picks the shown columns, has the subclass make a cell for each through GetColumn and hands
 * the result to the container. Later column changes arrive as configuration events and touch only
 * the cells of that column. All of this needs the container that Awake finds or makes.
 */
#include "display/grid/ColumnRowRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void ColumnRowRenderer::Awake() {
    container_ = engine::Ref<ColumnContainer>(gameObject().GetComponentInChildren<ColumnContainer>());
    if (!container_) {
        Built strip(gameObject());
        const float padding = strip.theme().Size("grid");
        container_ = engine::Ref<ColumnContainer>(
            &strip.Child("Cells", Anchor::Fill, 0, {.left = padding, .right = padding}).Add<ColumnContainer>());
    }
    UIComponent::Awake();
}

ColumnRowRenderer& ColumnRowRenderer::SetConfiguration(DataGridConfigurationPtr value) {
    if (!Change(configuration_, std::move(value))) return *this;
    if (isActiveAndEnabled()) AddListeners();
    Populate();
    return *this;
}

void ColumnRowRenderer::AddListeners() {
    UIComponent::AddListeners();
    if (!configuration_) return;
    Bind(configuration_->OnColumnConfigurationChanged, this, &ColumnRowRenderer::Repopulate);
    Bind(configuration_->OnColumnBindingChanged, this, &ColumnRowRenderer::Rebind);
}

void ColumnRowRenderer::OnDestroy() {
    UIComponent::OnDestroy();
    configuration_ = nullptr;
}

void ColumnRowRenderer::Populate() {
    auto* container = container_.Get();
    if (!container) return;
    std::vector<ColumnConfiguration*> kept;
    if (HasConfiguration()) {
        const auto& columns = configuration_->Columns;
        // Filters pair with columns by index and may be fewer: with 5 columns and 2 filters,
        // columns 2 to 4 have none and show even without a context.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Without a context only the unfiltered columns are sure to fit.
            const bool shown = ColumnFilterContext ? configuration_->IsColumnShown(i, *ColumnFilterContext)
                                                   : i >= configuration_->ColumnFilters.size() ||
                                                         !configuration_->ColumnFilters[i];
            if (shown) kept.push_back(columns[i].get());
        }
    }
    // With no configuration or no shown column the list is empty, which clears the strip.
    container->Populate(GetColumns(kept));
}

std::vector<Cell*> ColumnRowRenderer::GetColumns(const std::vector<ColumnConfiguration*>& columns) {
    std::vector<Cell*> cells;
    cells.reserve(columns.size());
    for (ColumnConfiguration* column : columns) {
        // The try sits inside the loop so that a column that fails is logged and left out while
        // the others still get their cells. The caller must have checked container_, which is
        // dereferenced here.
        try {
            if (!column) throw std::runtime_error("no column");
            if (Cell* cell = GetColumn(*column, container_->gameObject())) cells.push_back(cell);
        } catch (const std::exception& e) {
            engine::Log::Error("[{0}] GetColumns() Error building cell for {1}", ToString(),
                               column ? column->ToString() : std::string("null"));
        }
    }
    return cells;
}

void ColumnRowRenderer::Repopulate(ColumnConfiguration* columnId, ColumnConfiguration* configuration) {
    auto* container = container_.Get();
    if (!container || !configuration) return;
    // The new cell is made inside the container, which then moves it to the old cell's place, or
    // drops it if the column is filtered out. When GetColumn gives none, the old cell stays.
    container->Repopulate(columnId, GetColumn(*configuration, container->gameObject()));
}

void ColumnRowRenderer::Rebind(ColumnConfiguration* columnId, ColumnConfiguration* column) {
    if (auto* container = container_.Get()) container->Rebind(columnId, column, RowData());
}

} // namespace Korvane::Display
