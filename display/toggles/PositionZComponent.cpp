/*
 * Ties a switch to the status of its bound data. A status change only invalidates; the commit
 * works out whether clicks count and turns the switch off if they do not, so a click is judged by
 * the last commit's answer.
 */
#include "display/toggles/PositionZComponent.h"

namespace Korvane::Display {

bool PositionZComponent::GetIsInteractive(Timing::PositionStatus status) {
    using Timing::PositionStatus;
    return status == PositionStatus::OnTrack || status == PositionStatus::OffTrack || status == PositionStatus::InPit;
}

void PositionZComponent::SetData(std::shared_ptr<Timing::PositionZVO> value) {
    if (value == data_) return;
    dataListening_.Clear();
    data_ = std::move(value);
    // An inactive component leaves the binding to AddListeners, which clears first, so the status
    // is never bound twice.
    if (data_ && isActiveAndEnabled()) dataListening_.Bind(data_->OnStatusChanged, this, &PositionZComponent::Invalidate);
    Invalidate();
}

void PositionZComponent::AddListeners() {
    ClickableSwitch::AddListeners();
    dataListening_.Clear();
    if (data_) dataListening_.Bind(data_->OnStatusChanged, this, &PositionZComponent::Invalidate);
}

void PositionZComponent::OnDestroy() {
    dataListening_.Clear();
    data_ = nullptr;
    ClickableSwitch::OnDestroy();
}

void PositionZComponent::SetIsOn(bool value) {
    Change(isOn_, value, OnIsOnChanged);
    Invalidate();
}

void PositionZComponent::HandleClick() {
    if (isInteractive_) ToggleIsOn();
}

void PositionZComponent::CommitProperties() {
    ClickableSwitch::CommitProperties();
    if (data_) {
        isInteractive_ = GetIsInteractive(data_->Status());
        // Sets the field and fires the event itself, because SetIsOn would invalidate again in the
        // middle of a commit.
        if (isOn_ && !isInteractive_) {
            isOn_ = false;
            OnIsOnChanged.Invoke(false);
        }
    }
    ShowIcon(isOn_);
}

} // namespace Korvane::Display
