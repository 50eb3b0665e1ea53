/*
 * Carries a column's widths into the layout element that the strip reads. Changing the column
 * rebinds the events while the cell is active, then applies the new widths at once.
 */
#include "display/grid/Cell.h"

#include "engine/canvas/LayoutElement.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

Cell& Cell::SetColumnConfiguration(ColumnConfiguration* value) {
    if (!Change(column_, value)) return *this;
    if (Listening()) AddListeners();
    ApplyColumnWidths();
    Invalidate();
    return *this;
}

void Cell::AddListeners() {
    UIComponent::AddListeners();
    if (!column_) return;
    // A new preferred width rewrites the layout element, while a new width only invalidates the
    // cell.
    Bind(column_->OnPreferredWidthChanged, this, &Cell::HandleColumnConfigurationOnWidthChanged);
    Bind(column_->OnWidthChanged, this, &Cell::Invalidate);
}

void Cell::OnDestroy() {
    column_ = nullptr;
    UIComponent::OnDestroy();
}

void Cell::ApplyColumnWidths() {
    if (!element_) {
        auto* found = gameObject().GetComponent<engine::LayoutElement>();
        element_ = engine::Ref<engine::LayoutElement>(found ? found : &gameObject().AddComponent<engine::LayoutElement>());
    }
    auto* element = element_.Get();
    const float minimum = column_ ? column_->MinimumWidth() : 0.0f;
    // Also used as the flexible width: columns preferring 60 and 120 split 90 extra into 30 and
    // 60. Without a column the cell asks for no width.
    const float preferred = column_ ? column_->PreferredWidth() : 0.0f;
    element->SetMinWidth(minimum);
    element->SetPreferredWidth(preferred);
    // Extra width goes in proportion to the preferred widths, so a wide strip scales every column alike.
    element->SetFlexibleWidth(preferred > 0 ? preferred : 0.0f);
}

} // namespace Korvane::Display
