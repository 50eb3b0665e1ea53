// The page layout chain's configuration assets as the shell reads them: a view switcher lists one
// viewport per size class, each with a session configuration per session type and mode, each with an
// orientation configuration per viewport orientation. The session pages add what they lay out.
#pragma once

#include "feed/topics/SessionType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Display {
class IUIFilter;
}

namespace Korvane {

enum class ViewportOrientation : int32_t { Unknown = 0, Landscape = 1, Portrait = 2, Square = 3 };
BOOST_DESCRIBE_ENUM(ViewportOrientation, Unknown, Landscape, Portrait, Square)

enum class SessionMode : int32_t { Live = 0, Replay = 1 };
BOOST_DESCRIBE_ENUM(SessionMode, Live, Replay)

class OrientationConfig {
public:
    Korvane::ViewportOrientation ViewportOrientation = Korvane::ViewportOrientation::Unknown;
    std::vector<std::string> NavigatorViewConfigs; // navigator keys, in tab order
    // Prototype names: the layout, the top bar over the navigators, the footer view.
    std::string OrientationViewPrototype = "OrientationView";
    std::string NavbarController;
    std::string FooterViewConfig;

    BOOST_DESCRIBE_CLASS(OrientationConfig, (),
                         (ViewportOrientation, NavigatorViewConfigs, OrientationViewPrototype, NavbarController,
                          FooterViewConfig),
                         (), ())
};

class SessionConfig {
public:
    StreamFeeds::SessionType SessionType = StreamFeeds::SessionType::None;
    Korvane::SessionMode SessionMode = Korvane::SessionMode::Live;
    std::vector<std::shared_ptr<Korvane::OrientationConfig>> OrientationConfigs;

    BOOST_DESCRIBE_CLASS(SessionConfig, (), (SessionType, SessionMode, OrientationConfigs), (), ())
};

enum class DeviceTypes : int32_t { Mobile = 0, Tablet = 1, Desktop = 2 };
BOOST_DESCRIBE_ENUM(DeviceTypes, Mobile, Tablet, Desktop)

// How a page's canvas scales (the values of the canvas scaler's own modes).
enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
BOOST_DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)

enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
BOOST_DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

class ViewportConfig {
public:
    static constexpr Korvane::ScaleMode DEFAULT_SCALE_MODE = Korvane::ScaleMode::ScaleWithScreenSize;
    static constexpr Korvane::ScreenMatchMode DEFAULT_SCREEN_MATCH_MODE =
        Korvane::ScreenMatchMode::MatchWidthOrHeight;
    static constexpr float DEFAULT_MATCH_WIDTH_OR_HEIGHT = 0;
    static constexpr float DEFAULT_REFERENCE_PIXELS_PER_UNIT = 100;
    static constexpr float DEFAULT_SCALE_FACTOR = 1;

    std::string DisplayNameKey;
    Korvane::ScaleMode ScaleMode = DEFAULT_SCALE_MODE;
    Korvane::ScreenMatchMode ScreenMatchMode = DEFAULT_SCREEN_MATCH_MODE;
    float MatchWidthOrHeight = DEFAULT_MATCH_WIDTH_OR_HEIGHT;
    float ScaleFactor = DEFAULT_SCALE_FACTOR;
    float ReferencePixelsPerUnit = DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    // The reference size as seen in portrait.
    float ViewportWidth = 0;
    float ViewportHeight = 0;
    std::vector<std::shared_ptr<Korvane::SessionConfig>> SessionConfigs;
    DeviceTypes DeviceType = DeviceTypes::Mobile;
    // Whether the settings list the viewport; none lists it always.
    std::shared_ptr<Display::IUIFilter> Filter;

    BOOST_DESCRIBE_CLASS(ViewportConfig, (),
                         (DisplayNameKey, ScaleMode, ScreenMatchMode, MatchWidthOrHeight, ScaleFactor,
                          ReferencePixelsPerUnit, ViewportWidth, ViewportHeight, SessionConfigs, DeviceType,
                          Filter),
                         (), ())
};

class ViewSwitcherConfig {
public:
    std::vector<std::shared_ptr<Korvane::ViewportConfig>> Viewports;

    BOOST_DESCRIBE_CLASS(ViewSwitcherConfig, (), (Viewports), (), ())
};

} // namespace Korvane

namespace engine::json {

template <class T, class> struct JsonConverter;

// A viewport's authored filter, read as the rendering filters are (their reader lives with the
// filters, display/filters/ViewportFilterJson.cpp). Filters are content: they are not written back.
template <> struct JsonConverter<std::shared_ptr<Korvane::Display::IUIFilter>, void> {
    static void Read(const boost::json::value& json, std::shared_ptr<Korvane::Display::IUIFilter>& target);
    static boost::json::value Write(const std::shared_ptr<Korvane::Display::IUIFilter>& filter);
};

} // namespace engine::json
