/*
 * Measures UI components after layout. Enabling a fitter puts it in one shared list, and the first
 * to be enabled also adds the player-loop hook that runs FitAll; each pass then has the listed
 * fitters call UpdateObservedSize on the components of their own object. A size that changes there
 * makes a parent lay out again.
 */
#include "ui/component/UIComponentFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "ui/component/UIComponent.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Component {

namespace {

struct Fitters {
    std::vector<engine::Ref<UIComponentFitter>> enabled;
    std::vector<engine::Ref<UIComponentFitter>> running;
    engine::PlayerLoop::Hook hook;
};

// Built on first use and shared by all fitters.
Fitters& All() {
    static Fitters fitters;
    return fitters;
}

} // namespace

void UIComponentFitter::FitAll() {
    auto& all = All();
    std::erase_if(all.enabled, [](const auto& each) { return !each.Get(); });
    all.running = all.enabled; // a fitter enabled or disabled by a measure waits for the next pass
    // Checked again here because an earlier Fit() in the same pass may have destroyed or disabled
    // this one.
    for (const auto& each : all.running)
        if (auto* fitter = each.Get(); fitter && fitter->isActiveAndEnabled()) fitter->Fit();
}

void UIComponentFitter::CollectComponents() {
    StructuredBehaviour::CollectComponents();
    uiComponents.clear();
    for (UIComponent* component : gameObject().GetComponents<UIComponent>())
        uiComponents.emplace_back(component);
}

void UIComponentFitter::OnEnable() {
    StructuredBehaviour::OnEnable();
    auto& all = All();
    if (!all.hook) all.hook = engine::PlayerLoop::AddHook(engine::FramePhase::PostLayout, FitAll);
    all.enabled.emplace_back(this);
}

void UIComponentFitter::OnDisable() {
    auto& all = All();
    std::erase_if(all.enabled, [this](const auto& each) { return each.Get() == this || !each.Get(); });
    StructuredBehaviour::OnDisable();
}

void UIComponentFitter::Fit() {
    for (const auto& each : uiComponents)
        if (auto* component = each.Get()) component->UpdateObservedSize();
}

} // namespace Quillory::Sprigo::UI::Component
