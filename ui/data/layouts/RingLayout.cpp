/*
 * Turns a child's number into an angle; sine for x and cosine for y make angle 0 point straight up
 * and grow clockwise.
 */
#include "ui/data/layouts/RingLayout.h"

#include "engine/canvas/RectTransform.h"

#include <cmath>
#include <numbers>

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

void RingLayout::AlignChild(engine::RectTransform& child, int childIndex) {
    const int n = ItemCount();
    // Three items over 360 degrees give steps of 90; the added 1.0 keeps the divisor above zero
    // without items.
    const double theta = ArcAngle / (n + 1.0) * (childIndex + 1) * std::numbers::pi / 180;
    Place(child, {static_cast<float>(0.5 * GroupWidth() * std::sin(theta)),
                  static_cast<float>(0.5 * GroupHeight() * std::cos(theta)), 0});
}

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
