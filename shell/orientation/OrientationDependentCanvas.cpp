/*
 * Shows or hides its object as the screen model's orientation changes. Begin and End bracket the
 * listening, while Start and each commit apply the current orientation directly, so the canvas is
 * right without waiting for an event.
 */
#include "shell/orientation/OrientationDependentCanvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Korvane {

void OrientationDependentCanvas::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
    UIComponent::Awake();
}

void OrientationDependentCanvas::Begin() {
    UIComponent::Begin();
    Listen(true);
}

void OrientationDependentCanvas::End() {
    Listen(false);
    UIComponent::End();
}

void OrientationDependentCanvas::OnDestroy() {
    // Covers destruction without a prior End; after an End the flag in Listen makes this a no-op.
    Listen(false);
    UIComponent::OnDestroy();
}

void OrientationDependentCanvas::Listen(bool on) {
    // The flag keeps the listener from being added twice. Without a model nothing is registered,
    // so the model must be there by Begin.
    if (!ScreenModel || on == listening_) return;
    listening_ = on;
    if (on)
        ScreenModel->OnOrientationChanged.AddListener(this, &OrientationDependentCanvas::ApplyOrientation);
    else
        ScreenModel->OnOrientationChanged.RemoveListener(this, &OrientationDependentCanvas::ApplyOrientation);
}

void OrientationDependentCanvas::Start() {
    UIComponent::Start();
    if (ScreenModel) ApplyOrientation(ScreenModel->Orientation());
}

void OrientationDependentCanvas::CommitProperties() {
    UIComponent::CommitProperties();
    if (ScreenModel) ApplyOrientation(ScreenModel->Orientation());
}

void OrientationDependentCanvas::ApplyOrientation(engine::ScreenOrientation orientation) {
    if (!activeOrientations) return;
    // A list that is set but empty serves no orientation, so the canvas stays hidden.
    const bool serves = std::find(activeOrientations->begin(), activeOrientations->end(), orientation) !=
                        activeOrientations->end();
    // Without toggleVisibility the whole object is switched on or off and the group is left
    // untouched.
    if (!toggleVisibility) return gameObject().SetActive(serves);
    if (!group_) return;
    group_->SetAlpha(serves ? 1.0f : 0.0f);
    group_->SetBlocksRaycasts(serves);
    group_->SetInteractable(serves);
}

} // namespace Korvane
