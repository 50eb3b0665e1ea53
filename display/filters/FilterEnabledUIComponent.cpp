/*
 * Picks the first allowing filter at each commit and builds its prototype as a child.
 * CommitProperties runs DecideUI, which passes the choice to the virtual UpdateUI; the rendering
 * form remembers the copy and its filter together, so that it can tell a repeated choice from a
 * new one.
 */
#include "display/filters/FilterEnabledUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane::Common::UI::Components::Common {

namespace {

const Display::FilterContext& ContextOrEmpty(const std::shared_ptr<Display::FilterContext>& context) {
    static const Display::FilterContext empty;
    return context ? *context : empty;
}

} // namespace

void FilterEnabledUIComponent::CommitProperties() {
    UIComponent::CommitProperties();
    DecideUI();
}

void FilterEnabledUIComponent::DecideUI() {
    const Display::FilterContext& context = ContextOrEmpty(FilterContext);
    for (const auto& filter : filters) {
        if (filter && filter->AllowRendering(context)) {
            UpdateUI(true, filter);
            return;
        }
    }
    UpdateUI(false, nullptr);
}

void DymanicFilterUIRenderComponent::UpdateUI(bool allowed,
                                              const std::shared_ptr<Display::MultiConditionUIFilter>& filter) {
    auto* rendering = dynamic_cast<Display::UIRenderingFilter*>(filter.get());
    // With no allowing filter, or one that names no prototype, a copy built earlier stays as it
    // is.
    if (!allowed || !rendering) return;
    // The filter alone is not enough: if the last build gave no object, the same filter tries
    // again.
    if (filter == builtFrom_ && prototypeInstance_) return;
    DestroyUI();
    prototypeInstance_ = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(rendering->prototype, &gameObject());
    builtFrom_ = filter;
    // Raised even when Instantiate returned null, so listeners must check PrototypeInstance().
    OnUIInstantiated.Invoke();
}

void DymanicFilterUIRenderComponent::DestroyUI() {
    // Both members are cleared before the copy is closed, so code run by the closing finds no copy
    // here.
    engine::GameObject* copy = prototypeInstance_.Get();
    prototypeInstance_ = nullptr;
    builtFrom_ = nullptr;
    if (!copy) return;
    if (auto* view = copy->GetComponent<Quillory::Sprigo::UI::Component::UIComponent>()) {
        view->HideAndDestroy();
    } else {
        engine::Object::Destroy(*copy);
    }
}

void DymanicFilterUIRenderComponent::OnDestroy() {
    DestroyUI();
    FilterEnabledUIComponent::OnDestroy();
}

} // namespace Korvane::Common::UI::Components::Common
