/*
 * Places the label's panel and stretches its background. SetX and SetY each replace one coordinate
 * through SetLocal and keep the other, so they can come in either order, while SetWidth scales the
 * background alone. All three then pass the value on to UIComponent.
 */
#include "map/cars/TLAInfoPanelComponent.h"

#include "engine/world/Transform.h"

namespace Korvane {

namespace {

void SetLocal(engine::GameObject& object, int axis, float value) {
    engine::Transform& transform = engine::Transform::Of(object);
    engine::Vector3 position = transform.localPosition();
    (axis == 0 ? position.x : position.y) = value;
    // Either setter puts the panel back at local depth 0.
    position.z = 0;
    transform.SetLocalPosition(position);
}

} // namespace

Quillory::Sprigo::UI::Component::IUIComponent& TLAInfoPanelComponent::SetWidth(float value) {
    if (auto* stretched = Stretched.Get()) {
        engine::Transform& transform = engine::Transform::Of(stretched->gameObject());
        engine::Vector3 scale = transform.localScale();
        // Only x changes, so the background keeps its height.
        scale.x = value;
        transform.SetLocalScale(scale);
    }
    return UIComponent::SetWidth(value);
}

Quillory::Sprigo::UI::Component::IUIComponent& TLAInfoPanelComponent::SetX(float value) {
    SetLocal(gameObject(), 0, value);
    return UIComponent::SetX(value);
}

Quillory::Sprigo::UI::Component::IUIComponent& TLAInfoPanelComponent::SetY(float value) {
    SetLocal(gameObject(), 1, value);
    return UIComponent::SetY(value);
}

} // namespace Korvane
