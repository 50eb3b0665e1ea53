/*
 * Keeps a label showing the text of one insight. SetData moves the listener to the new insight and
 * invalidates, a text change invalidates again, and CommitProperties writes the label.
 */
#include "display/panels/InsightsTextComponent.h"

#include "engine/canvas/Text.h"

namespace Korvane::Display {

void InsightsTextComponent::SetData(std::shared_ptr<Insights::InsightVO> value) {
    // Runs before data_ changes, because the token belongs to the old insight's event.
    Unlisten();
    data_ = std::move(value);
    if (data_) token_ = data_->OnTextChanged.AddListener([this](const std::string&) { Invalidate(); });
    Invalidate();
}

void InsightsTextComponent::Unlisten() {
    if (data_ && token_) data_->OnTextChanged.RemoveListener(token_);
    token_ = {};
}

void InsightsTextComponent::UpdateUI(const Insights::InsightVO* value) {
    if (auto* label = TotalLabel.Get(); label && value) label->SetText(value->Text());
}

void InsightsTextComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

void InsightsTextComponent::OnDestroy() {
    Unlisten();
    data_ = nullptr;
    UIComponent::OnDestroy();
}

} // namespace Korvane::Display
