#include "engine/canvas/CanvasGroup.h"

#include "engine/core/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts_ = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    Changed();
}

// Widgets below re-read their interactable state.
void CanvasGroup::Changed() {
    gameObject().ForEachInHierarchy(true, [](GameObject& object) {
        for (Component* component : object.components()) {
            if (auto* ui = dynamic_cast<UIBehaviour*>(component)) ui->OnCanvasGroupChanged();
        }
    });
}

template <class Visit> static void ForEachGroupUp(const GameObject& object, Visit&& visit) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (Component* component : at->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (!group || !group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUp(object, [&alpha](CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&interactable](CanvasGroup& group) {
        interactable = group.interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&blocks](CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

} // namespace engine
