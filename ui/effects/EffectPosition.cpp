/*
 * Reads and writes an object's position for the moving effects, preferring a rect transform to a
 * plain one. Each reader chooses its source as its writer does, so a value read with one can be
 * written back with its partner. For a rect, the anchored pair and the PositionOf pair use
 * different coordinates and must not be mixed.
 */
#include "ui/effects/EffectPosition.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/world/Transform.h"

namespace Quillory::Sprigo::UI::Effects {

bool HasRect(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>() != nullptr;
}

engine::Vector3 AnchoredPosition(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // Zero is also a valid anchored position; HasRect tells the two cases apart.
    if (!rect) return {};
    const engine::Vector2 at = rect->anchoredPosition();
    return {at.x, at.y, 0};
}

void SetAnchoredPosition(engine::GameObject& object, engine::Vector3 position) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({position.x, position.y});
}

engine::Vector3 PositionOf(const engine::GameObject& object, bool useLocal) {
    // useLocal plays no part for a rect: its local position is used either way.
    if (const auto* rect = object.GetComponent<engine::RectTransform>()) return rect->localPosition();
    if (const auto* transform = object.GetComponent<engine::Transform>())
        return useLocal ? transform->localPosition() : transform->position();
    return {};
}

// Pass the same useLocal as to PositionOf, or a local position would be written as a world one.
void SetPositionOf(engine::GameObject& object, bool useLocal, engine::Vector3 position) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetLocalPosition(position);
    } else if (auto* transform = object.GetComponent<engine::Transform>()) {
        if (useLocal) {
            transform->SetLocalPosition(position);
        } else {
            transform->SetPosition(position);
        }
    }
}

} // namespace Quillory::Sprigo::UI::Effects
