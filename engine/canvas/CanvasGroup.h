// Fades and gates a subtree: alpha multiplies the alpha of everything below (nested groups multiply
// unless one ignores its parents); interactable false disables the widgets below; blocksRaycasts false
// lets pointer rays pass through the subtree.
#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
public:
    std::string TypeName() const override { return "engine.CanvasGroup"; }

    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // The alpha an object draws with, and whether it may interact / be hit, from its groups.
    static float AlphaOf(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    void Changed();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
