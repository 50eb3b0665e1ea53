/*
 * Moves its object last among its siblings through three hooks; the enable and commit hooks call
 * the base class first, then reorder.
 */
#include "ui/kit/LastSiblingComponent.h"

#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Common {

void LastSiblingComponent::Start() {
    gameObject().SetAsLastSibling();
}

void LastSiblingComponent::OnEnable() {
    UIComponent::OnEnable();
    gameObject().SetAsLastSibling();
}

void LastSiblingComponent::CommitProperties() {
    UIComponent::CommitProperties();
    gameObject().SetAsLastSibling();
}

} // namespace Korvane::Common::UI::Components::Common
