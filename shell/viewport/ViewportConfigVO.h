// One selectable entry of the settings' viewport list: a viewport of the view switcher, or the
// automatic entry (no configuration). Its filter is the viewport's; the list judges it.
#pragma once

#include "framework/values/ValueObject.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <memory>
#include <string>

namespace Korvane::Display {
class IUIFilter;
}

namespace Korvane {

class ViewportConfigVO : public Quillory::Common::Model::VO::ValueObjectOf<ViewportConfigVO> {
public:
    std::string Name; // the viewport's display-name key
    std::shared_ptr<ViewportConfig> Config;
    std::shared_ptr<Display::IUIFilter> Filter;
};

using ViewportConfigVOPtr = std::shared_ptr<ViewportConfigVO>;

} // namespace Korvane
