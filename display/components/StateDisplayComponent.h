// The base of the display cells bound to one text-and-state value: it listens to the value's state and
// text while enabled (so a cell disabled and enabled again follows the value it is still bound to),
// invalidates on each event and shows the value once at the end of the frame through ShowData. The
// flashable child is built on the cell's own object when the host gave none. Only a binding, a change
// or an enabling is shown: the start's own revalidation, a frame after a component woken in the
// commit phase was shown, repaints nothing (it would flash a value that did not change).
#pragma once

#include "display/binding/DisplayBinding.h"
#include "display/components/FlashableBuilder.h"
#include "ui/flashable/FlashableBehaviourAsset.h"

#include <memory>
#include <string>

namespace Korvane::Display {

template <class VO> class StateDisplayComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    using Pointer = std::shared_ptr<VO>;

    engine::Ref<FlashableComponent> Flashable;
    // The label's font role and alignment when the cell builds its own flashable.
    std::string FontRole = "cell";
    engine::TextAnchor Alignment = engine::TextAnchor::MiddleRight;
    // An overlay label for looks that name a text key.
    bool WithOverlay = false;

    const Pointer& Data() const { return binding_.Data(); }
    // Another value: listeners move to it and the cell shows it at the end of the frame.
    virtual void SetData(Pointer value) { binding_.SetData(std::move(value)); }
    // Shows the bound value at once.
    void UpdateUI() { ShowData(Data().get()); }

protected:
    // For the cells that rebind only on a real change: a value (already narrowed to the cell's type,
    // none for another type) that differs by value from the bound one, or none while one is bound.
    template <class Accepted> bool DiffersFromBound(const std::shared_ptr<Accepted>& value) const {
        if (!value) return static_cast<bool>(Data());
        return !Data() || !value->Equals(*Data());
    }

    virtual void ShowData(const VO* data) = 0;

    // The look's text, background and overlay gradients with `text`.
    void Flash(const Common::UI::Components::Animations::FlashableBehaviourAsset& look, const std::string& text) {
        if (auto* flashable = EnsureFlashable())
            flashable->Flash(text, look.TextColour, look.BackgroundColour, look.OverlayColour, look.TextOverrideKey);
    }

    FlashableComponent* EnsureFlashable() {
        if (!Flashable) Flashable = &BuildFlashable(gameObject(), FontRole, Alignment, WithOverlay);
        return Flashable.Get();
    }

    void OnEnable() override {
        toShow_ = true;
        UIComponent::OnEnable();
    }
    void AddListeners() override {
        UIComponent::AddListeners();
        binding_.Attach();
    }
    void RemoveListeners() override {
        binding_.Detach();
        UIComponent::RemoveListeners();
    }
    void CommitProperties() override {
        if (toShow_) {
            toShow_ = false;
            UpdateUI();
        }
        UIComponent::CommitProperties();
    }
    // Every family stops listening when destroyed, also those that keep their value bound.
    void OnDestroy() override {
        binding_.Detach();
        UIComponent::OnDestroy();
    }

private:
    void Changed() {
        toShow_ = true;
        Invalidate();
    }

    DisplayBinding<VO> binding_{[this] { Changed(); }};
    bool toShow_ = true;
};

} // namespace Korvane::Display
