#include "shell/error/ErrorView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "framework/Framework.h"
#include "shell/loading/LoadingView.h"
#include "shell/state/ApplicationStateMessages.h"
#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void ErrorView::Awake() {
    Built view = Built(gameObject()).Background("background");
    Built panel = view.Child("Panel", Anchor::CentredBox, 320, {}, 120).Column(12);
    panel.Cell("Mark").Size(0, 4).Background("accent");
    title_ = &panel.Cell("Title").Size(0, 28).Label("", "title", engine::TextAnchor::MiddleCenter);
    message_ = &panel.Cell("Message").Size(0, 60).Label("", "cell", engine::TextAnchor::UpperCenter);
    Built close = view.Child("Close", Anchor::BottomBar, "bar", {.left = 16, .right = 16, .bottom = 16});
    close_ = close.Button("", [this] { OnCloseApplicationButtonClicked(); }).gameObject().GetComponentInChildren<engine::Text>();
    UILocalisedComponent::Awake();
}

void ErrorView::AddListeners() {
    UILocalisedComponent::AddListeners();
    if (!ErrorViewModel) return;
    Bind(ErrorViewModel->OnTitleChanged, this, &ErrorView::Invalidate);
    Bind(ErrorViewModel->OnMessageChanged, this, &ErrorView::Invalidate);
}

void ErrorView::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (title_) title_->SetText(ErrorViewModel ? Localise(ErrorViewModel->TitleKey()) : "");
    if (message_) message_->SetText(ErrorViewModel ? Localise(ErrorViewModel->MessageKey()) : "");
    if (close_) close_->SetText(Localise(LoadingView::CloseKey));
}

void ErrorView::OnCloseApplicationButtonClicked() {
    Messaging::SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane
