// The look of one display state: the gradients of the text, the background and the overlay over a
// flash, and an optional localisation key the overlay shows instead of its own text.
#pragma once

#include "ui/flashable/GradientAnimation.h"
#include "ui/flashable/GradientAnimationJson.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Korvane::Common::UI::Components::Animations {

class FlashableBehaviourAsset {
public:
    virtual ~FlashableBehaviourAsset() = default;

    GradientAnimationPtr BackgroundColour;
    GradientAnimationPtr TextColour;
    GradientAnimationPtr OverlayColour;
    std::string TextOverrideKey;

    BOOST_DESCRIBE_CLASS(FlashableBehaviourAsset, (),
                         (BackgroundColour, TextColour, OverlayColour, TextOverrideKey), (), ())
};

} // namespace Korvane::Common::UI::Components::Animations
