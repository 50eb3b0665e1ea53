/*
 * Shows the selected stream's name and opens the settings on a click. The name reaches the label
 * by two routes that meet in ShowName: a commit reads the current selection from the view model,
 * and the change event passes the new stream along directly. The commit therefore covers a
 * selection made before the listener was added.
 */
#include "pages/footer/header/CommentaryComponent.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/settings/SettingsPopup.h"

namespace Korvane::Header {

void CommentaryComponent::CollectComponents() {
    UIComponent::CollectComponents();
    // The prototype puts the label on a child and the button on this component's own object.
    commentaryNameText_ = gameObject().GetComponentInChildren<engine::Text>(true);
    commentaryButton_ = gameObject().GetComponentInChildren<engine::Button>(true);
}

void CommentaryComponent::AddListeners() {
    UIComponent::AddListeners();
    if (CommentaryViewModel)
        CommentaryViewModel->SelectedCommentaryChanged.AddListener(this, &CommentaryComponent::HandleSelectedCommentaryChanged);
    // Bound even without a view model, so the settings can still be opened.
    if (auto* button = commentaryButton_.Get()) button->onClick.AddListener(this, &CommentaryComponent::HandleButtonClick);
}

void CommentaryComponent::RemoveListeners() {
    if (CommentaryViewModel)
        CommentaryViewModel->SelectedCommentaryChanged.RemoveListener(this, &CommentaryComponent::HandleSelectedCommentaryChanged);
    if (auto* button = commentaryButton_.Get()) button->onClick.RemoveListener(this, &CommentaryComponent::HandleButtonClick);
    UIComponent::RemoveListeners();
}

void CommentaryComponent::CommitProperties() {
    ShowName(CommentaryViewModel ? CommentaryViewModel->SelectedCommentary() : nullptr);
    UIComponent::CommitProperties();
}

void CommentaryComponent::HandleSelectedCommentaryChanged(const Commentary::CommentaryStreamVOPtr& stream) {
    ShowName(stream);
}

void CommentaryComponent::ShowName(const Commentary::CommentaryStreamVOPtr& stream) {
    // A null stream clears the label, so the name of an earlier selection does not linger.
    if (auto* label = commentaryNameText_.Get()) label->SetText(stream ? stream->Name() : std::string());
}

void CommentaryComponent::HandleButtonClick() {
    SettingsPopup::Open(Dispatcher);
}

} // namespace Korvane::Header
