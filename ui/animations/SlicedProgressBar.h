// A bar stretched to a progress in 0..1 inside its own rect, never narrower than its 8-unit ends:
// the loading screens' progress. The bar is the first child's rect; it starts at 0.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Common::UI::Components::Common {

class SlicedProgressBar : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    static constexpr float MinimumWidth = 8;

    void SetProgress(float progress);

protected:
    void CollectComponents() override;
    void Start() override;

private:
    void TakeRects();

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::RectTransform> barRect_;
};

} // namespace Korvane::Common::UI::Components::Common
