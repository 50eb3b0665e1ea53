/*
 * Keeps the flags behind a widget's visual state and fades the target graphic to the matching
 * tint. Pointer, selection, canvas group and interactable changes update a flag and then call
 * UpdateVisuals, which works the state out afresh instead of storing it. Selection takes a longer
 * way: Select asks the event system, and hasSelection_ is set only when OnSelect arrives.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned earlier is kept. With none found either, UpdateVisuals simply does
    // nothing.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // The cached group answer is refreshed before tinting, so a widget enabled under a blocking
    // group looks disabled at once, without a fade.
    groupsAllow_ = CanvasGroup::InteractableAt(gameObject());
    UpdateVisuals(true);
}

void Selectable::OnDisable() {
    // Cleared so that a widget disabled in the middle of a press does not come back looking
    // pressed.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    UpdateVisuals(true);
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::InteractableAt(gameObject());
    if (allow == groupsAllow_) return;
    groupsAllow_ = allow;
    UpdateVisuals(false);
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        // A widget that can no longer be used gives up the selection. interactable_ is already
        // false here, so a redraw caused by the deselection shows the disabled colour.
        if (auto* system = EventSystem::current();
            system && system->currentSelectedGameObject() == &gameObject())
            system->SetSelectedGameObject(nullptr);
    }
    UpdateVisuals(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllow_;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateVisuals(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateVisuals(false);
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of these tests is the precedence: a selected widget under the pointer shows
    // Selected, and one that is not interactable shows Disabled even while held down.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisuals(bool instant) {
    Graphic* target = targetGraphic_.Get();
    if (transition != Transition::ColorTint || !target) return;
    Color tint = colors_.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors_.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors_.pressedColor;
        break;
    case SelectionState::Selected:
        tint = colors_.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = colors_.disabledColor;
        break;
    }
    target->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true,
                                   true);
}

void Selectable::Select() {
    // Does nothing during a selection change already under way, so a callback cannot start a
    // second one inside it.
    if (auto* system = EventSystem::current(); system && !system->alreadySelecting())
        system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    pointerDown_ = true;
    UpdateVisuals(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisuals(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisuals(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisuals(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateVisuals(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateVisuals(false);
}

} // namespace engine
