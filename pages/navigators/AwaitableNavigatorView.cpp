/*
 * Switches a navigator between its content and an awaiting-session placeholder. Status changes of
 * the session are bound to a handler, and CommitProperties shows exactly one of the two when both
 * exist, from a single SessionEnded result.
 */
#include "pages/navigators/AwaitableNavigatorView.h"

#include "pages/navigators/AlphaVisibilityComponent.h"
#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

engine::GameObject& AwaitableNavigatorView::ContentObject() {
    // Created on first request, so callers need not wait for Awake to finish, and later calls get
    // the same object.
    if (!content_) content_ = &Built(gameObject()).Child("Content", Anchor::Fill).Add<ApplicationNavigatorContentComponent>();
    return content_->gameObject();
}

void AwaitableNavigatorView::Awake() {
    NavigatorView::Awake();
    awaiting_ = &Built(gameObject()).Child("AwaitingSession", Anchor::Fill).Add<AwaitingSessionViewComponent>();
}

void AwaitableNavigatorView::AddListeners() {
    NavigatorView::AddListeners();
    if (SessionModel) Bind(SessionModel->OnStatusChanged, this, &AwaitableNavigatorView::HandleStatusChanged);
}

bool AwaitableNavigatorView::SessionEnded() const {
    // A session that is not live keeps its content even with status Ends, and so does a navigator
    // without a session model.
    return SessionModel && SessionModel->IsLive() && SessionModel->Status() == StreamFeeds::SessionStatusStatus::Ends;
}

void AwaitableNavigatorView::CommitProperties() {
    NavigatorView::CommitProperties();
    const bool ended = SessionEnded();
    if (auto* awaiting = awaiting_.Get()) {
        awaiting->gameObject().SetActive(ended);
        if (Config()) awaiting->SetAwaitingSessionPrototype(Config()->AwaitingViewPrototype);
    }
    if (auto* content = content_.Get()) content->SetIsVisible(!ended);
}

} // namespace Korvane
