// The map's authored configuration: the car-marker prototypes and zoom radius of a navigator, the
// circuit bound per screen orientation, and the looks of the driver labels.
#pragma once

#include "shell/common/ViewSwitcherConfig.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/navigation/DrawerUtils.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace Quillory::Sprigo::UI::Component::Navigation {
BOOST_DESCRIBE_ENUM(DrawerState, Open, Close)
}

namespace Korvane {

struct MapConfig {
    // Registered prototype names of the markers.
    std::string CarItemRenderePrototype;
    std::string SafetyCarItemRenderePrototype;
    float CameraZoomRadius = 250;
};
BOOST_DESCRIBE_STRUCT(MapConfig, (), (CarItemRenderePrototype, SafetyCarItemRenderePrototype, CameraZoomRadius))

struct MapZoomConfig {
    ViewportOrientation Orientation = ViewportOrientation::Unknown;
    float BoundValue = 0;
};
BOOST_DESCRIBE_STRUCT(MapZoomConfig, (), (Orientation, BoundValue))

struct TLADrawerStateConfig {
    Quillory::Sprigo::UI::Component::Navigation::DrawerState State =
        Quillory::Sprigo::UI::Component::Navigation::DrawerState::Open;
    float ValueOn = 0.8f;
    float ValueOff = 0.6f;
    int FontSize = 65;
};
BOOST_DESCRIBE_STRUCT(TLADrawerStateConfig, (), (State, ValueOn, ValueOff, FontSize))

struct TLAAsset {
    bool selected = false;
    std::vector<TLADrawerStateConfig> DrawerStateValues;
    Quillory::Sprigo::UI::Authoring::AuthoredSprite Background;
    Quillory::Sprigo::UI::Authoring::AuthoredColour BackgroundColor;
    Quillory::Sprigo::UI::Authoring::AuthoredColour DriverLabelColor;
    bool TeamColorBarVisible = true;
};
BOOST_DESCRIBE_STRUCT(TLAAsset, (),
                      (selected, DrawerStateValues, Background, BackgroundColor, DriverLabelColor,
                       TeamColorBarVisible))

} // namespace Korvane
