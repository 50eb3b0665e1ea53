// Gradients as content. A gradient is written as a colour (a flat look), as {"From": c, "To": c}
// (from one colour to another along a linear curve), or in full as {"Gradient": [{"Time", "Colour"}],
// "Curve": [{"Time", "Value"}] or "Linear", "Mode"}. Colours are theme roles or "#" values.
#pragma once

#include "engine/json/JsonMapping.h"
#include "ui/flashable/GradientAnimation.h"

namespace engine::json {

template <> struct JsonConverter<Korvane::Common::UI::Components::Animations::GradientAnimation> {
    static void Read(const boost::json::value& json,
                     Korvane::Common::UI::Components::Animations::GradientAnimation& target);
    static boost::json::value Write(const Korvane::Common::UI::Components::Animations::GradientAnimation& value);
};

} // namespace engine::json
