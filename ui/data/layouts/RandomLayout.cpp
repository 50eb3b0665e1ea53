/*
 * Draws an angle and a place around the origin for a child, whatever its index: a group of 400 by
 * 100 gives x within 100 and y within 50 either way.
 */
#include "ui/data/layouts/RandomLayout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

void RandomLayout::AlignChild(engine::RectTransform& child, int) {
    const float w = GroupWidth(), h = GroupHeight();
    const float degrees = engine::Random::SharedRange(0.0f, 360.0f);
    Place(child,
          {engine::Random::SharedRange(-0.25f * w, 0.25f * w), engine::Random::SharedRange(-0.5f * h, 0.5f * h), 0},
          degrees);
}

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
