// The canvas layer's answers to the gesture host: the objects under a screen point are the UI ray
// cast's hits (topmost first, world-space labels included), and a view on a canvas covers only its
// rect. Installed with the first canvas. Main thread only.
#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class GameObject;

class UIGestureTargets {
public:
    static void Install();
    static std::vector<GameObject*> ObjectsUnderPoint(Vector2 screenPoint);
    // Active views on a screen canvas are hit inside their rect; views off the canvases everywhere.
    static bool HitsView(const GameObject& view, Vector2 screenPoint);
};

} // namespace engine
