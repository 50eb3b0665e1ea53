// Rendering filters: small authored assets that answer whether something is shown in the current
// situation (session type, live or replay, viewport width, device type, platform), alone or
// combined all-of or any-of. Each filter judges the context when asked; nothing is cached.
#pragma once

#include "display/filters/FilterContext.h"
#include "feed/topics/SessionType.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Display {

// What UI components hold their filters as.
class IUIFilter {
public:
    virtual ~IUIFilter() = default;
    virtual bool AllowRendering(const FilterContext& context) const = 0;
};

class Filter : public IUIFilter {};

using FilterPtr = std::shared_ptr<Filter>;

class MultiFilter : public Filter {
public:
    bool All = false;
    // Absent: never allows. Asked in order until the answer is decided; an empty entry does not allow.
    std::optional<std::vector<FilterPtr>> Filters;

    bool AllowRendering(const FilterContext& context) const override;
};

class MultiConditionUIFilter : public MultiFilter {};

// The prototype (by registered name) a filter-enabled component shows when this filter allows first.
class UIRenderingFilter : public MultiConditionUIFilter {
public:
    std::string prototype;
};

class NavigationRenderingFilter : public MultiFilter {
public:
    std::string prototype;
};

class MultiColumnFilter : public MultiFilter {};

class SessionTypeFilter : public Filter {
public:
    StreamFeeds::SessionType SessionType = StreamFeeds::SessionType::None;
    bool AllowRendering(const FilterContext& context) const override;
};

class SessionTypeColumnFilter : public SessionTypeFilter {};
class SessionTypeUIFilter : public SessionTypeFilter {};

class SessionPlayModeFilter : public Filter {
public:
    bool IsLive = false;
    bool AllowRendering(const FilterContext& context) const override;
};

class SessionPlayModeUIFilter : public SessionPlayModeFilter {};

// MinWidth <= size < MaxWidth; the size is the viewport's height in landscape, else its width.
class WidthFilter : public Filter {
public:
    int MinWidth = 0;
    int MaxWidth = std::numeric_limits<int>::max();
    bool AllowRendering(const FilterContext& context) const override;
};

class WidthColumnFilter : public WidthFilter {};
class WidthUIFilter : public WidthFilter {};

class DeviceTypeFilter : public Filter {
public:
    DeviceTypes DeviceType = DeviceTypes::Mobile;
    bool AllowRendering(const FilterContext& context) const override;
};

enum class Platforms : int32_t { Android = 1, iOS = 2, MobileOS = 3, Web = 4 };
BOOST_DESCRIBE_ENUM(Platforms, Android, iOS, MobileOS, Web)

// The module runs as the Android build; the context is not consulted.
class PlatformFilter : public Filter {
public:
    static constexpr Platforms RunningPlatform = Platforms::Android;
    Platforms Platform = Platforms::Android;
    bool AllowRendering(const FilterContext& context) const override;
};

} // namespace Korvane::Display
