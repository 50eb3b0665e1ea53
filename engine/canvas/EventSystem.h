// Routes pointer and key input to the UI each frame (in its Update): raycasts the screen canvases
// (topmost canvas and topmost graphic first, skipping subtrees whose canvas groups do not block
// raycasts and points outside their masks), then sends enter / exit, down / up / click, drag and
// scroll events, and keeps the selected object (which hears submit on Return and cancel on Escape).
// The current one is the last enabled. Main thread only.
#pragma once

#include "engine/canvas/BaseInput.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

class EventSystem : public Component {
public:
    std::string TypeName() const override { return "engine.EventSystem"; }
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const;
    // Deselects the old object and selects the new one (nullptr clears the selection).
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold = 10;

    // Replaces where the pointer and keys are read (nullptr restores the engine's Input).
    void SetInput(std::shared_ptr<BaseInput> input);
    BaseInput& input() const { return *input_; }

    // Hits under a screen point, topmost first; world-space canvases are hit through the raw images
    // that show their cameras' targets, above those images.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The same into lists the caller keeps.
    static void Raycast(Vector2 point, std::vector<Canvas*>& canvases, std::vector<RaycastResult>& hits);
    // Adds one canvas layer's hits under a point in its own screen space, bottom first.
    static void RaycastCanvas(Canvas& canvas, Vector2 point, std::vector<RaycastResult>& hits);
    // Screen casts made so far: one a frame only while the pointer moves or a button changes.
    std::uint64_t raycastCount() const { return raycasts_; }
    bool IsPointerOverGameObject() const { return pointer_.pointerEnter != nullptr; }
    const PointerEventData& pointer() const { return pointer_; }

    // One round of input processing (Update runs it).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void ProcessPress(GameObject* current);
    void ProcessRelease(GameObject* current);
    void ProcessDrag();
    void ProcessScroll(GameObject* current);
    void ProcessKeys();
    void HandlePointerExitAndEnter(GameObject* entered);
    bool LastHitStands() const;

    std::shared_ptr<BaseInput> input_ = std::make_shared<BaseInput>();
    PointerEventData pointer_;
    void Remember();
    void Recall();

    std::vector<Ref<GameObject>> hovered_;
    // The pointer's objects between frames, as handles that read empty once destroyed.
    Ref<GameObject> enter_, press_, rawPress_, drag_, pressHitObject_;
    Ref<Graphic> pressHitGraphic_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool hadPosition_ = false;
    // The last cast, kept while the pointer stays still; lists reused from frame to frame.
    std::vector<RaycastResult> hits_;
    std::vector<Canvas*> canvases_;
    Ref<GameObject> castObject_;
    Ref<Graphic> castGraphic_;
    bool hadHit_ = false;
    bool wasPresent_ = false;
    std::uint64_t raycasts_ = 0;
};

} // namespace engine
