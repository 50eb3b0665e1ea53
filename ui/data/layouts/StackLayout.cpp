/*
 * Starts at the side or corner the align fields choose and steps away from it; a centred axis has
 * sign 0, so neither start nor step moves the child along it.
 */
#include "ui/data/layouts/StackLayout.h"

#include "engine/canvas/RectTransform.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

int StackLayout::SignPosX() const {
    switch (HorizontalAlign) {
    case StackHorizontalAlign::Left: return -1;
    case StackHorizontalAlign::Right: return 1;
    default: return 0;
    }
}

int StackLayout::SignPosY() const {
    switch (VerticalAlign) {
    case StackVerticalAlign::Top: return 1;
    case StackVerticalAlign::Bottom: return -1;
    default: return 0;
    }
}

void StackLayout::ApplyLayout() {
    if (ItemCount() == 0) return;
    ApplyFromTheLast();
}

void StackLayout::AlignChild(engine::RectTransform& child, int childIndex) {
    const int n = ItemCount();
    // Checked here too, since AlignChild can be called directly and the steps divide by n.
    if (n == 0) return;
    const float w = GroupWidth() * Scale, h = GroupHeight() * Scale;
    const float i = static_cast<float>(childIndex);
    // Top, group height 200, Scale 0.75 and 3 items: h is 150, so numbers 1, 2 and 3 get y 25, -25
    // and -75.
    Place(child, {w * SignPosX() + 2 * w / n * i * SignDirectionX(), 0.5f * h * SignPosY() + h / n * i * SignDirectionY(), 0});
}

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
