/*
 * Shows the difference held by a time value as label text and an arrow trend. SetData keeps the
 * value as given and, separately, as a TimeDiffVO, which is null for another kind of time;
 * listening and painting use only the latter. Listen rebuilds its subscriptions from scratch, so
 * SetData, AddListeners and Relisten can each call it in any order.
 */
#include "display/components/IntervalDiffComponent.h"

#include "display/arrows/ArrowDirectionComponent.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"

namespace Korvane::Display {

using Timing::TimeState;

void IntervalDiffComponent::SetData(Timing::TimeVOPtr value) {
    if (value == data_) return;
    listening_.Clear();
    followed_.clear();
    data_ = std::move(value);
    diff_ = std::dynamic_pointer_cast<Timing::TimeDiffVO>(data_);
    // An inactive component only stores and paints the value; AddListeners subscribes later.
    if (isActiveAndEnabled()) Listen();
    UpdateUI();
}

void IntervalDiffComponent::AddListeners() {
    UIComponent::AddListeners();
    Listen();
}

void IntervalDiffComponent::RemoveListeners() {
    listening_.Clear();
    followed_.clear();
    UIComponent::RemoveListeners();
}

void IntervalDiffComponent::OnDestroy() {
    SetData(nullptr);
    UIComponent::OnDestroy();
}

void IntervalDiffComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

void IntervalDiffComponent::Listen() {
    listening_.Clear();
    followed_.clear();
    if (!diff_) return;
    listening_.Bind(diff_->OnTextChanged, this, &IntervalDiffComponent::HandleText);
    if (!updateOnLoopChangeOnly) return;
    // Both drivers' slots are watched for a new time; of the times, only the non-leader's text.
    listening_.Bind(diff_->OnTimeChanged, this, &IntervalDiffComponent::Relisten);
    listening_.Bind(diff_->OnTime2Changed, this, &IntervalDiffComponent::Relisten);
    const auto& first = diff_->Time();
    const auto& second = diff_->Time2();
    const bool firstLeads = first && first->State() == TimeState::Leader;
    for (const auto& time : {first, second}) {
        if (!time) continue;
        followed_.push_back(time);
        // If the first driver leads, the second's text is followed; otherwise the first's, even
        // when neither leads. With only a second time, firstLeads is false and no text is
        // followed.
        const bool follow = time == first ? !firstLeads : firstLeads;
        if (follow) listening_.Bind(time->OnTextChanged, this, &IntervalDiffComponent::UpdateUI);
        listening_.Bind(time->OnStateChanged, this, &IntervalDiffComponent::Relisten);
    }
}

// A new time or a changed state can swap which driver is followed; the label is not repainted
// here.
void IntervalDiffComponent::Relisten() {
    Listen();
}

void IntervalDiffComponent::HandleText(const std::string& text) {
    if (!updateOnLoopChangeOnly || text.empty()) UpdateUI();
}

void IntervalDiffComponent::SetState(Timing::DataOffsetState state) {
    arrowState_ = state;
    if (auto* arrows = arrowComponent.Get()) arrows->SetOffsetState(state);
}

void IntervalDiffComponent::UpdateUI(const Timing::TimeDiffVO* diff) {
    // An empty text counts as no difference, so the trend becomes Unknown along with the constant
    // text.
    const bool none = !diff || diff->Text().empty();
    if (auto* label = Label.Get()) label->SetText(none ? ConstantText : engine::Format(TextFormat, diff->Text()));
    SetState(none ? Timing::DataOffsetState::Unknown : diff->State());
}

} // namespace Korvane::Display
