// World-space canvases: each is drawn into its worldCamera's target after the camera's renderers, and
// hit through the raw images on screen that show that target. A point p of the canvas (canvas units
// from the root's pivot) lies at the root's Transform.TransformPoint(p.x, p.y, 0) in the world. The
// canvas keeps its own screen space (its rect transforms' mappings) and the camera maps that space on
// to its target, so masks and graphics hit-test as on a screen canvas. A canvas seen from a turned
// camera turns on the target (the map's labels turn with the camera to stay upright). Main thread.
#pragma once

#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class DrawList;
struct CameraProjection;

class WorldSpaceUI {
public:
    // Draws every canvas of the camera, once installed, whenever the camera renders.
    static void Install();
    // The canvas's own screen space on to the camera's target pixels (bottom-left origin).
    static CanvasMapping TargetMapping(Canvas& canvas, const CameraProjection& projection);
    static void Draw(DrawList& list, const Camera& camera);
    // Puts the world-space hits under a screen point above each raw image that shows their camera.
    static void AddHits(std::vector<RaycastResult>& hits, Vector2 screenPoint);
};

} // namespace engine
