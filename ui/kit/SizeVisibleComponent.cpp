/*
 * Compares preferred and actual height and shows the result as alpha, leaving the object active.
 */
#include "ui/kit/SizeVisibleComponent.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Common {

void SizeVisibleComponent::Start() {
    element_ = gameObject().GetComponent<engine::LayoutElement>();
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    // Applies the rule once the references are filled.
    OnRectTransformDimensionsChange();
}

void SizeVisibleComponent::OnRectTransformDimensionsChange() {
    auto* element = element_.Get();
    auto* group = group_.Get();
    // A size change before Start finds them empty and ends here.
    if (!element || !group) return;
    // Equal heights count as fitting.
    group->SetAlpha(element->preferredHeight() > rectTransform().rect().height ? 0 : 1);
}

} // namespace Korvane::Common::UI::Components::Common
