// A background that fills its parent when a rendering filter allows it (its rect's offsets become
// zero); when none allows it keeps the rect it has. It decides as soon as it is enabled, not at the end
// of the frame, so the background never shows a frame at its old size.
#pragma once

#include "display/filters/FilterEnabledUIComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Display {

class HorizontalBackgroundLimitComponent : public Common::UI::Components::Common::FilterEnabledUIComponent {
    VELLOCH_CONFIGURE(Common::UI::Components::Common::FilterEnabledUIComponent)

protected:
    void CollectComponents() override;
    void OnEnable() override;
    void UpdateUI(bool allowed, const std::shared_ptr<MultiConditionUIFilter>& filter) override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

} // namespace Korvane::Display
