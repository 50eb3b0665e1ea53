// An item of a view stack: what its menu entry shows (icon, label key) and whether it has one.
#pragma once

#include <string>

namespace Korvane {

class INavigatorContent {
public:
    virtual ~INavigatorContent() = default;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& Label() const = 0;
    virtual bool ShowInMenu() const = 0;
};

} // namespace Korvane
