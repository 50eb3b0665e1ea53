/*
 * Answers the gesture host's two questions, what lies under a point and whether a view is hit,
 * from the UI's ray cast and rects.
 */
#include "engine/canvas/UIGestureTargets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/input/GestureHost.h"

#include <algorithm>

namespace engine {

void UIGestureTargets::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    GestureHost::SetObjectsUnderPoint(&ObjectsUnderPoint);
    GestureHost::SetViewHitTest(&HitsView);
}

std::vector<GameObject*> UIGestureTargets::ObjectsUnderPoint(Vector2 screenPoint) {
    // Both lists keep their storage from call to call, so calls must not overlap.
    static std::vector<Canvas*> canvases;
    static std::vector<RaycastResult> hits;
    EventSystem::Raycast(screenPoint, canvases, hits);
    std::vector<GameObject*> objects;
    for (const RaycastResult& hit : hits) {
        // An object hit through several graphics is listed once, at its topmost place: hits A, B,
        // A become A, B.
        if (std::find(objects.begin(), objects.end(), hit.gameObject) == objects.end())
            objects.push_back(hit.gameObject);
    }
    return objects;
}

bool UIGestureTargets::HitsView(const GameObject& view, Vector2 screenPoint) {
    if (!view.activeInHierarchy()) return false;
    auto* rect = view.GetComponent<RectTransform>();
    auto* canvas = view.GetComponentInParent<Canvas>();
    // These views have no rectangle in screen pixels to test against, so the point counts as a
    // hit.
    if (!rect || !canvas || canvas->rootCanvas().renderMode() == RenderMode::WorldSpace) return true;
    return rect->ContainsScreenPoint(screenPoint);
}

} // namespace engine
