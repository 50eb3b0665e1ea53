/*
 * Reacts to the first width report by invalidating its own layout and its container's size and
 * layout; the flag is set first, so later reports return early.
 */
#include "display/grid/HeaderFlexibleCell.h"

#include "display/grid/ColumnContainer.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

void HeaderFlexibleCell::HandleOnWidthChange(const CellWidthChangeMessage&) {
    if (isInvalidated_) return;
    isInvalidated_ = true;
    InvalidateLayout();
    if (auto* container = gameObject().GetComponentInParent<ColumnContainer>()) {
        container->InvalidateSize();
        container->InvalidateLayout();
    }
}

} // namespace Korvane::Display
