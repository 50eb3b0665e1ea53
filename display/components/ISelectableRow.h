// What a position cell needs of the grid row around it: whether the row is selected, and when that
// changes.
#pragma once

#include "engine/core/Event.h"

namespace Korvane::Display {

class ISelectableRow {
public:
    virtual ~ISelectableRow() = default;
    virtual bool IsSelected() const = 0;
    virtual engine::Event<bool>& IsSelectedChanged() = 0;
};

} // namespace Korvane::Display
