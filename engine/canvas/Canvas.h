// The root of a UI tree drawn on the screen. Its RectTransform covers the screen in canvas units
// (screen pixels / scaleFactor). Screen-space canvases are drawn in the Render phase, camera canvases
// first and overlay canvases over them, each kind by sortingOrder (then by the order they were
// enabled); inside a canvas, objects draw depth first in sibling order. A canvas nested under another
// is part of its parent's tree. Main thread only.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
public:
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

    bool isRootCanvas() const;
    Canvas& rootCanvas();

    // Root screen-space canvases that are active and enabled, in drawing order.
    static std::vector<Canvas*> ScreenCanvases();
    // The same into a list the caller keeps (nothing allocated once it has grown).
    static void ScreenCanvases(std::vector<Canvas*>& into);
    // Runs the layout step now (scalers, canvas sizes, pending layout rebuilds).
    static void ForceUpdateCanvases();

    // Fits the rect to the screen; the Layout phase does it each frame.
    void FitToScreen();
    void BuildDrawList(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    std::uint64_t enableOrder_ = 0;
};

} // namespace engine
