/*
 * Sets the group's width to the sum of its renderers' preferred widths, separators included and
 * without spacing, and keeps its height: widths 100, 20 and 80 give 200. SetDataSource calls it
 * last.
 */
#include "ui/data/HorizontalDataGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quillory::Sprigo::UI::Component::Data {

void HorizontalDataGroup::UpdateBounds() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("[{0}] UpdateBounds() the group has no rect transform", ToString());
        return;
    }
    float width = 0;
    for (ItemRenderer* renderer : ItemRenderers) width += renderer->PreferredWidth();
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

} // namespace Quillory::Sprigo::UI::Component::Data
