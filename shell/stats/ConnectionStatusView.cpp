/*
 * Model changes only invalidate the view; the animator is written when the properties are
 * committed, from the state read at that moment.
 */
#include "shell/stats/ConnectionStatusView.h"

namespace Korvane {

void ConnectionStatusView::Awake() {
    if (sessionFinishedImage)
        animator = engine::Ref<engine::Animator>(sessionFinishedImage->GetComponent<engine::Animator>());
    UIComponent::Awake();
}

int ConnectionStatusView::State() const {
    // The connection is tested first, so a finalised session without data gives -1, not 0. A
    // missing session model counts as running.
    if (!StatsModel || !StatsModel->HasActiveDataConnection()) return -1;
    return SessionModel && SessionModel->IsFinalised() ? 0 : 1;
}

void ConnectionStatusView::UpdateUI() {
    if (auto* target = animator.Get()) target->SetInteger(PulsatingState, State());
}

void ConnectionStatusView::AddListeners() {
    UIComponent::AddListeners();
    if (StatsModel) Bind(StatsModel->OnHasActiveDataConnectionChanged, this, &ConnectionStatusView::InvalidateProperties);
    if (SessionModel) Bind(SessionModel->OnStatusChanged, this, &ConnectionStatusView::InvalidateProperties);
}

void ConnectionStatusView::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

} // namespace Korvane
