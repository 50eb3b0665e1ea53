// A data group as tall as its children: a third of a second (real time) after each data change its
// height becomes the spacing plus, for every direct child carrying a UI component, its observed height
// (its rect's height while none is observed) and the spacing. Renderers still hiding count. Each change
// starts its own update; none cancels an earlier one.
#pragma once

#include "engine/core/Routine.h"
#include "ui/data/DataGroup.h"

namespace Quillory::Sprigo::UI::Component::Data {

class VerticalDataGroup : public DataGroup {
    VELLOCH_CONFIGURE(DataGroup)

public:
    static constexpr double DELAY = 0.33;

    float VerticalLayoutSpacing() const { return verticalLayoutSpacing_; }
    // The height the children add up to now.
    float ChildrenHeight() const;

protected:
    void Start() override;
    void UpdateBounds() override;

private:
    engine::Routine UpdateBoundsLater();

    float verticalLayoutSpacing_ = 0;
};

} // namespace Quillory::Sprigo::UI::Component::Data
