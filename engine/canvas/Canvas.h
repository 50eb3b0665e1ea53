// The root of a UI tree drawn on the screen. Its RectTransform covers the screen in canvas units
// (screen pixels / scaleFactor). Screen-space canvases are drawn in the Render phase, camera canvases
// first and overlay canvases over them, each kind by sortingOrder (then by the order they were
// enabled); inside a canvas, objects draw depth first in sibling order. A canvas nested under another
// is part of its parent's tree, unless it overrides sorting: then it draws (and is hit) as a layer of
// its own by its sortingOrder among the screen canvases, outside its parents' masks. Pop-ups,
// drop-down lists, blockers and toasts are such layers at PopupSortingOrder, above every other
// canvas. A world-space canvas is placed in the world by its object's Transform (one canvas unit per
// world unit before its scale) and drawn and ray-cast through its worldCamera (WorldSpaceUI).
// Main thread only.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Camera;

class Canvas : public UIBehaviour {
public:
    static constexpr int PopupSortingOrder = 30000;

    std::string TypeName() const override { return "engine.Canvas"; }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Sprite pixels per canvas unit at a sprite's own density (the scaler sets it).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // A nested canvas that overrides sorting draws as a layer of its own.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Makes the object a layer above every other canvas (a pop-up, a list, a blocker, a toast).
    static Canvas& AddPopupLayer(GameObject& object);
    // The camera that draws a world-space canvas and turns pointer positions into its space.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Drawn and hit as a layer of its own: a root, or a nested canvas that overrides sorting.
    bool isLayer() const;
    // Whether the object holds an active layer canvas (its parents' walks skip it).
    static bool StartsLayer(const GameObject& object);

    // Screen-space layers (roots and nested overriding canvases) that are active and enabled, in
    // drawing order.
    static std::vector<Canvas*> ScreenCanvases();
    // The same into a list the caller keeps (nothing allocated once it has grown).
    static void ScreenCanvases(std::vector<Canvas*>& into);
    // Active world-space roots, in drawing order, into a list the caller keeps.
    static void WorldCanvases(std::vector<Canvas*>& into);
    // Runs the layout step now (scalers, canvas sizes, pending layout rebuilds).
    static void ForceUpdateCanvases();

    // Fits the rect to the screen; the Layout phase does it each frame.
    void FitToScreen();
    void BuildDrawList(DrawList& list);
    // Draws with the root's parent space mapped by `above` onto a target of that height.
    void BuildDrawList(DrawList& list, const CanvasMapping& above, float targetHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    std::uint64_t enableOrder_ = 0;
};

} // namespace engine
