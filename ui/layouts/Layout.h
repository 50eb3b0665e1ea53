// The base of the two component layouts: they stack a UI component's children top to bottom
// (VerticalLayout) or left to right (HorizontalLayout), sharing the parent's measured size in proportion
// to the children's preferred sizes, bounded below by their minimum sizes. With a Fit flag set the
// children fit the parent on that axis; cleared, the parent grows to the children. Each stage logs its
// own failure and leaves the rest of that stage undone, the parent's size untouched. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "ui/layouts/ILayout.h"

#include <string>
#include <vector>

namespace Quillory::Sprigo::UI::Component::Layouts {

class Layout : public engine::Component, public ILayout {
public:
    bool FitWidthToParent = true;
    bool FitHeightToParent = true;

protected:
    // A preferred size that is no number or not above 0 asks for everything.
    static float PreferredOrAll(float preferred);
    void LogStage(const char* stage, const std::exception& failure) const;
};

} // namespace Quillory::Sprigo::UI::Component::Layouts
