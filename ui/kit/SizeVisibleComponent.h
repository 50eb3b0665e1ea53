// Hides content that does not fit: whenever its rect changes size, its canvas group is transparent
// while the layout element's preferred height exceeds the rect's height, else opaque.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
} // namespace engine

namespace Korvane::Common::UI::Components::Common {

class SizeVisibleComponent : public engine::UIBehaviour {
public:
    void OnRectTransformDimensionsChange() override;

protected:
    void Start() override;

private:
    engine::Ref<engine::LayoutElement> element_;
    engine::Ref<engine::CanvasGroup> group_;
};

} // namespace Korvane::Common::UI::Components::Common
