/*
 * Joins the navigation bar to the view model's index and passes the live flag to the parts of the
 * page that depend on it. Awake gathers those parts and Start tells them the flag, so the
 * gathering has to come first. Between AddListeners and RemoveListeners, a change on either side
 * is carried to the other.
 */
#include "pages/page/SessionPageView.h"

namespace Korvane {

void SessionPageView::Awake() {
    PageView::Awake();
    GetSessionTypeContent();
}

void SessionPageView::Start() {
    PageView::Start();
    ShowSessionTypeDependentContent();
}

void SessionPageView::GetSessionTypeContent() {
    try {
        contents_ = gameObject().GetComponentsInChildren<ISessionTypeDependentContent>(true);
    } catch (...) {
        // what was gathered stays
    }
}

// Without a session model the contents are not told anything and keep the state they had.
void SessionPageView::ShowSessionTypeDependentContent() {
    if (!SessionModel) return;
    for (auto* content : contents_) content->SetIsLiveSession(SessionModel->IsLive());
}

void SessionPageView::AddListeners() {
    PageView::AddListeners();
    if (auto* bar = NavBar.Get()) bar->OnSelectedIndexChanged.AddListener(this, &SessionPageView::UpdateViewModelNavigationSelectedIndex);
    if (ViewModel) ViewModel->OnNavigationSelectedIndexChanged.AddListener(this, &SessionPageView::UpdateNavBarSelectedIndex);
}

void SessionPageView::RemoveListeners() {
    if (auto* bar = NavBar.Get())
        bar->OnSelectedIndexChanged.RemoveListener(this, &SessionPageView::UpdateViewModelNavigationSelectedIndex);
    if (ViewModel) ViewModel->OnNavigationSelectedIndexChanged.RemoveListener(this, &SessionPageView::UpdateNavBarSelectedIndex);
    PageView::RemoveListeners();
}

void SessionPageView::UpdateNavBarSelectedIndex(int index) {
    if (auto* bar = NavBar.Get()) bar->SetSelectedIndex(index);
}

void SessionPageView::UpdateViewModelNavigationSelectedIndex(int index) {
    // The comparison ends the round trip between bar and model. If the bar moves to 2 while the
    // model holds 0, the model is set to 2 and its event sets the bar to 2; should the bar
    // announce that again, 2 equals 2 and nothing more happens.
    if (ViewModel && index != ViewModel->NavigationSelectedIndex()) ViewModel->SetNavigationSelectedIndex(index);
}

void SessionPageView::CommitProperties() {
    PageView::CommitProperties();
    // On a commit the model's index wins over whatever the bar shows.
    if (ViewModel) UpdateNavBarSelectedIndex(ViewModel->NavigationSelectedIndex());
}

} // namespace Korvane
