/*
 * Gives the swipe model a gesture host at start, reusing the object's own; without a model no host
 * is looked up or added.
 */
#include "ui/navigation/SwipeInputComponent.h"

#include "engine/core/GameObject.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

void SwipeInputComponent::Start() {
    ManagedBehaviour::Start();
    if (!SwipeNavigationModel) return;
    auto* host = gameObject().GetComponent<engine::GestureHost>();
    SwipeNavigationModel->SetGestureHost(host ? host : &gameObject().AddComponent<engine::GestureHost>());
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
