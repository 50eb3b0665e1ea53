/*
 * Keeps a text and a colour and writes both to a label; a setter that brings a real change calls
 * Invalidate, and CommitProperties copies the stored pair.
 */
#include "display/components/StintStatusComponent.h"

#include "ui/builder/Built.h"

namespace Korvane::Display {

StintStatusComponent& StintStatusComponent::SetStintData(std::string value) {
    if (!Change(stintData_, std::move(value))) return *this;
    Invalidate();
    return *this;
}

StintStatusComponent& StintStatusComponent::SetStintColour(engine::Color32 value) {
    if (!Change(stintColour_, value)) return *this;
    Invalidate();
    return *this;
}

void StintStatusComponent::Awake() {
    // A label the host assigned is kept; otherwise one is built before the base wakes.
    if (!StintText)
        StintText = &Quillory::Sprigo::UI::Builder::Built(gameObject()).Label("", "footnote", engine::TextAnchor::MiddleCenter);
    UIComponent::Awake();
}

void StintStatusComponent::CommitProperties() {
    UIComponent::CommitProperties();
    if (auto* text = StintText.Get()) {
        text->SetText(stintData_);
        text->SetColor(stintColour_);
    }
}

} // namespace Korvane::Display
