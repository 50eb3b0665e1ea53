// The authored tyre looks under the label "tyres": one set for the compounds (StintTyreAssets) and one
// for the states that are no compound (NonStintTyreAssets), each look chosen by state text and used flag.
#pragma once

#include "shell/assets/DataAsset.h"
#include "shell/assets/SpriteAsset.h"
#include "ui/flashable/GradientAnimationJson.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// One badge look: the border and icon sprites and the gradients of its flash (theme roles or "#" values).
class StintAsset : public DataAsset {
public:
    using Gradient = Common::UI::Components::Animations::GradientAnimationPtr;

    std::string State;
    bool IsUsed = false;
    std::shared_ptr<engine::Sprite> Border;
    std::shared_ptr<engine::Sprite> Icon;
    Gradient BackgroundColour;
    Gradient TextColour;
    Gradient OverlayColour;
    std::string TextOverrideKey;

    BOOST_DESCRIBE_CLASS(StintAsset, (DataAsset),
                         (State, IsUsed, Border, Icon, BackgroundColour, TextColour, OverlayColour,
                          TextOverrideKey),
                         (), ())
};

class StintTyreBaseAsset : public DataAsset {
public:
    std::vector<std::shared_ptr<StintAsset>> Assets;

    BOOST_DESCRIBE_CLASS(StintTyreBaseAsset, (DataAsset), (Assets), (), ())
};

class StintTyreAssets : public StintTyreBaseAsset {
public:
    BOOST_DESCRIBE_CLASS(StintTyreAssets, (StintTyreBaseAsset), (), (), ())
};

class NonStintTyreAssets : public StintTyreBaseAsset {
public:
    BOOST_DESCRIBE_CLASS(NonStintTyreAssets, (StintTyreBaseAsset), (), (), ())
};

} // namespace Korvane
