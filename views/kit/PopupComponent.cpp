/*
 * Both components here instantiate a named prototype under a parent object and keep a reference to
 * the copy; an empty name creates nothing. PopupComponent does this on a message and removes the
 * copy through Purge, while PopupBodyComponent does it in Start.
 */
#include "views/kit/PopupComponent.h"

#include "engine/core/GameObject.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane::Common::UI::Components::Common {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;

void PopupComponent::HandleShowSettingsScreenPopupMessage(const ShowSettingsScreenPopupMessage&) {
    if (bodyPrototype.empty() || bodyPrototypeInstance_) return;
    bodyPrototypeInstance_ = PrototypeRegistry::Instantiate(bodyPrototype, &gameObject());
}

void PopupComponent::HandleHideSettingsScreenPopupMessage(const HideSettingsScreenPopupMessage&) {
    Purge();
}

void PopupComponent::Purge() {
    engine::GameObject* body = bodyPrototypeInstance_.Get();
    // Cleared before the destroy, so a later show can create a new body and a repeated Purge does
    // nothing.
    bodyPrototypeInstance_ = nullptr;
    if (body) engine::Object::Destroy(*body);
}

void PopupComponent::OnDestroy() {
    Purge();
    ManagedBehaviour::OnDestroy();
}

void PopupBodyComponent::Start() {
    if (bodyPrototype.empty() || !bodyContainer) return;
    bodyPrototypeInstance_ = PrototypeRegistry::Instantiate(bodyPrototype, bodyContainer.Get());
}

} // namespace Korvane::Common::UI::Components::Common
