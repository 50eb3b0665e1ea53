/*
 * Shows the error model's keys as localised texts and turns the close button into a shut-down
 * message. The model's events lead to Invalidate, and the texts themselves are written in
 * CommitProperties.
 */
#include "shell/error/ErrorView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "framework/Framework.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

void ErrorView::CollectParts() {
    title_ = TextOf("Title");
    message_ = TextOf("Message");
    // The button is optional: a canvas without a "Close" node still shows its texts.
    if (engine::Button* close = ButtonOf("Close"))
        close->onClick.AddListener(this, &ErrorView::OnCloseApplicationButtonClicked);
}

void ErrorView::AddListeners() {
    AuthoredOrientationView::AddListeners();
    // A page without a model binds nothing here, and CommitProperties writes empty texts.
    if (!ErrorViewModel) return;
    Bind(ErrorViewModel->OnTitleChanged, this, &ErrorView::Invalidate);
    Bind(ErrorViewModel->OnMessageChanged, this, &ErrorView::Invalidate);
}

void ErrorView::CommitProperties() {
    AuthoredOrientationView::CommitProperties();
    if (title_) title_->SetText(ErrorViewModel ? Localise(ErrorViewModel->TitleKey()) : "");
    if (message_) message_->SetText(ErrorViewModel ? Localise(ErrorViewModel->MessageKey()) : "");
}

void ErrorView::OnCloseApplicationButtonClicked() {
    Messaging::SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane
