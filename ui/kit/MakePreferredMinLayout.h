// A layout element that makes its object's preferred size its minimum: it answers the preferred width
// and height the other elements on its object report (by the layout rule: highest priority, then the
// largest) as min width and height, and nothing else.
#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/UIBehaviour.h"

namespace Korvane::Common::UI::Components::Common {

class MakePreferredMinLayout : public engine::UIBehaviour, public engine::ILayoutElement {
public:
    float minWidth() const override;
    float minHeight() const override;
    int layoutPriority() const override { return LayoutPriority; }

    int LayoutPriority = 1;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();
};

// A layout element as big as its scroll view's content: the content's preferred width and height, each
// only when asked for.
class PreferredSizeFromScrollRectContent : public engine::UIBehaviour, public engine::ILayoutElement {
public:
    enum class WidthOrHeight { Width = 1, Height = 2, Both = 3 };

    float preferredWidth() const override { return ContentSize(WidthOrHeight::Width, 0); }
    float preferredHeight() const override { return ContentSize(WidthOrHeight::Height, 1); }
    int layoutPriority() const override { return 1; }

    WidthOrHeight Axes = WidthOrHeight::Both;

private:
    float ContentSize(WidthOrHeight flag, int axis) const;
};

} // namespace Korvane::Common::UI::Components::Common
