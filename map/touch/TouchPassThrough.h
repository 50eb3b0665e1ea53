// Markers for touch targets: TouchPassThrough tags a view that lets gestures through; TouchGraphic is a
// graphic that draws nothing and gives touches a target area.
#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class TouchPassThrough : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)
};

class TouchGraphic : public engine::Graphic {};

} // namespace Korvane
