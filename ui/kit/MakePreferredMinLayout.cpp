/*
 * Answers layout queries from other sizes: one element turns preferred sizes into minimums, the
 * other reports its scroll content's size. Where there is nothing to report the answer is -1.
 */
#include "ui/kit/MakePreferredMinLayout.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Common {

float MakePreferredMinLayout::minWidth() const {
    // Asks the elements for preferredWidth, not minWidth, so this query does not call itself.
    return engine::LayoutUtility::GetLayoutProperty(
        rectTransform(), [](const engine::ILayoutElement& e) { return e.preferredWidth(); }, -1);
}

float MakePreferredMinLayout::minHeight() const {
    return engine::LayoutUtility::GetLayoutProperty(
        rectTransform(), [](const engine::ILayoutElement& e) { return e.preferredHeight(); }, -1);
}

void MakePreferredMinLayout::SetDirty() {
    if (gameObject().activeInHierarchy()) engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

float PreferredSizeFromScrollRectContent::ContentSize(WidthOrHeight flag, int axis) const {
    // Both is 3 and contains bits 1 and 2; with Axes at Width, the height test is 2 & 1 = 0 and
    // gives -1.
    if ((static_cast<int>(Axes) & static_cast<int>(flag)) == 0) return -1;
    auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? engine::LayoutUtility::GetPreferredSize(*content, axis) : -1;
}

} // namespace Korvane::Common::UI::Components::Common
