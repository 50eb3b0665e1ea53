/*
 * Stretches a background sideways past the safe area. Start captures both rects and the original
 * horizontal offsets, and each later fit goes through UpdateUI, which works from these. Model
 * events call Refit, which fits at once and leaves a flag for Update to fit once more.
 */
#include "shell/screen/ScreenFilledBackgroundComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "shell/screen/SafeAreaComponent.h"

#include <utility>

namespace Quillory::Sprigo::UI::Component::Navigation {

void ScreenFilledBackgroundComponent::Start() {
    ManagedBehaviour::Start();
    rectTransform_ = gameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* parent = gameObject().parent();
    // Searching from the parent keeps a SafeAreaComponent on this object itself out of the result.
    // If none is found, UpdateUI leaves the rect alone.
    auto* safeArea = parent ? parent->GetComponentInParent<Korvane::SafeAreaComponent>() : nullptr;
    parentTransform_ = safeArea ? safeArea->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (auto* rect = rectTransform_.Get()) {
        // Must be read before the first UpdateUI, or the base would already contain the widening
        // and each fit would add to it.
        baseLeft_ = rect->offsetMin().x;
        baseRight_ = rect->offsetMax().x;
    }
    UpdateUI();
}

void ScreenFilledBackgroundComponent::AddListeners() {
    ManagedBehaviour::AddListeners();
    if (auto* model = ScreenModel.get()) {
        model->SafeAreaChanged.AddListener(this, &ScreenFilledBackgroundComponent::HandleSafeAreaChanged);
        model->OnOrientationChanged.AddListener(this, &ScreenFilledBackgroundComponent::HandleOrientationChanged);
    }
}

void ScreenFilledBackgroundComponent::RemoveListeners() {
    if (auto* model = ScreenModel.get()) {
        model->SafeAreaChanged.RemoveListener(this, &ScreenFilledBackgroundComponent::HandleSafeAreaChanged);
        model->OnOrientationChanged.RemoveListener(this, &ScreenFilledBackgroundComponent::HandleOrientationChanged);
    }
    ManagedBehaviour::RemoveListeners();
}

void ScreenFilledBackgroundComponent::Refit() {
    UpdateUI();
    refitNextFrame_ = true;
}

void ScreenFilledBackgroundComponent::Update() {
    // Reads and clears the flag in one step, so several events before an Update cost a single
    // extra fit.
    if (!std::exchange(refitNextFrame_, false)) return;
    UpdateUI();
}

void ScreenFilledBackgroundComponent::UpdateUI() {
    auto* rect = rectTransform_.Get();
    auto* parent = parentTransform_.Get();
    if (!rect || !parent) return;
    const float logical = Korvane::ScreenModel::LogicalWidth();
    const float safe = parent->rect().width;
    // With a logical width of 1000 and a safe width of 900, each side grows by 50. With no excess
    // this is 0, which restores the original offsets.
    const float beyond = logical > safe ? (logical - safe) / 2 : 0;
    rect->SetOffsetMin({baseLeft_ - beyond, rect->offsetMin().y});
    rect->SetOffsetMax({baseRight_ + beyond, rect->offsetMax().y});
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
