/*
 * Walks from the object up through its parents and fails at the first enabled mask whose
 * screen-pixel box misses the point.
 */
#include "engine/canvas/RectMask2D.h"

#include "engine/canvas/RectTransform.h"

namespace engine {

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 screenPoint) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        auto* mask = at->GetComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled() && !mask->rectTransform().worldRect().Contains(screenPoint))
            return false;
    }
    return true;
}

} // namespace engine
