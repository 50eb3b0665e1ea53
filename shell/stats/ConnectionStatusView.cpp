#include "shell/stats/ConnectionStatusView.h"

namespace Korvane {

void ConnectionStatusView::Awake() {
    if (sessionFinishedImage)
        animator = engine::Ref<engine::Animator>(sessionFinishedImage->GetComponent<engine::Animator>());
    ManagedBehaviour::Awake();
}

int ConnectionStatusView::State() const {
    if (!StatsModel || !StatsModel->HasActiveDataConnection()) return -1;
    return SessionModel && SessionModel->IsFinalised() ? 0 : 1;
}

void ConnectionStatusView::UpdateUI() {
    if (auto* target = animator.Get()) target->SetInteger(PulsatingState, State());
}

void ConnectionStatusView::AddListeners() {
    ManagedBehaviour::AddListeners();
    if (StatsModel)
        StatsModel->OnHasActiveDataConnectionChanged.AddListener(
            this, &ConnectionStatusView::HandleConnectionChanged);
    if (SessionModel)
        SessionModel->OnStatusChanged.AddListener(this, &ConnectionStatusView::HandleStatusChanged);
}

void ConnectionStatusView::RemoveListeners() {
    if (StatsModel)
        StatsModel->OnHasActiveDataConnectionChanged.RemoveListener(
            this, &ConnectionStatusView::HandleConnectionChanged);
    if (SessionModel)
        SessionModel->OnStatusChanged.RemoveListener(this, &ConnectionStatusView::HandleStatusChanged);
    ManagedBehaviour::RemoveListeners();
}

void ConnectionStatusView::CommitProperties() {
    UpdateUI();
    ManagedBehaviour::CommitProperties();
}

} // namespace Korvane
