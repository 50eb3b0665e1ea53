// The page layout chain's configuration assets as the shell reads them: a view switcher lists one
// viewport per size class, each with a session configuration per session type and mode, each with an
// orientation configuration per viewport orientation. The session pages add what they lay out.
#pragma once

#include "feed/topics/SessionType.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

enum class ViewportOrientation : int32_t { Unknown = 0, Landscape = 1, Portrait = 2, Square = 3 };
BOOST_DESCRIBE_ENUM(ViewportOrientation, Unknown, Landscape, Portrait, Square)

enum class SessionMode : int32_t { Live = 0, Replay = 1 };
BOOST_DESCRIBE_ENUM(SessionMode, Live, Replay)

class OrientationConfig {
public:
    Korvane::ViewportOrientation ViewportOrientation = Korvane::ViewportOrientation::Unknown;
    std::vector<std::string> NavigatorViewConfigs; // navigator keys, in tab order

    BOOST_DESCRIBE_CLASS(OrientationConfig, (), (ViewportOrientation, NavigatorViewConfigs), (), ())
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

class ViewportConfig {
public:
    std::string DisplayNameKey;
    float ViewportWidth = 0;
    float ViewportHeight = 0;
    std::vector<std::shared_ptr<Korvane::SessionConfig>> SessionConfigs;
    DeviceTypes DeviceType = DeviceTypes::Mobile;

    BOOST_DESCRIBE_CLASS(ViewportConfig, (),
                         (DisplayNameKey, ViewportWidth, ViewportHeight, SessionConfigs, DeviceType), (), ())
};

class ViewSwitcherConfig {
public:
    std::vector<std::shared_ptr<Korvane::ViewportConfig>> Viewports;

    BOOST_DESCRIBE_CLASS(ViewSwitcherConfig, (), (Viewports), (), ())
};

} // namespace Korvane
