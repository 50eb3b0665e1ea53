// Scatters the group's children: each at a random angle and a random place in the middle half of the
// group's width and its whole height, drawn again at every application.
#pragma once

#include "ui/data/layouts/Layout.h"

namespace Quillory::Sprigo::UI::Component::Data::Layouts {

class RandomLayout : public Layout {
    VELLOCH_CONFIGURE(Layout)

public:
    RandomLayout() { LayoutType = Layouts::LayoutType::Random; }
    void AlignChild(engine::RectTransform& child, int childIndex) override;
};

} // namespace Quillory::Sprigo::UI::Component::Data::Layouts
