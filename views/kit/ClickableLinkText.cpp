/*
 * Follows the pointer with a per-frame routine that runs between enter and exit, and rewrites the
 * label's text to mark the link underneath. The unmarked text sits in originalText_ from the first
 * highlight until ResetText puts it back. A press does not depend on this hover state: it looks
 * the link up again from the event's own position.
 */
#include "views/kit/ClickableLinkText.h"

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/text/TextLayout.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/common/RedirectURLMessage.h"
#include "ui/kit/LinkPolicy.h"
#include "ui/kit/LinkText.h"
#include "views/common/SessionPageViewModel.h"

namespace Korvane::Common::UI::Components::Inputs::Texts {

using Messaging::SendUsing;

void ClickableLinkText::CollectComponents() {
    ManagedBehaviour::CollectComponents();
    linkText_ = gameObject().GetComponent<engine::Text>();
}

int ClickableLinkText::LinkAt(engine::Vector2 screenPoint) const {
    const auto* label = linkText_.Get();
    return label ? label->FindIntersectingLink(screenPoint) : -1;
}

void ClickableLinkText::OnPointerEnter(engine::PointerEventData&) {
    if (!mouseTracker_.IsRunning()) mouseTracker_ = StartRoutine(MoveTracker());
}

void ClickableLinkText::OnPointerExit(engine::PointerEventData&) {
    // Stopping the routine ends it before it can see the pointer leave the link, so the text has
    // to be restored here.
    if (!mouseTracker_.IsRunning()) return;
    StopRoutine(mouseTracker_);
    mouseTracker_ = {};
    ResetText();
}

engine::Routine ClickableLinkText::MoveTracker() {
    // -1 means no link, so entering over plain text changes nothing. The label is rewritten only
    // when the index changes: -1, 0, 0, 1, -1 gives highlight 0, highlight 1, then one reset.
    int last = -1;
    while (true) {
        const int under = LinkAt(engine::Input::mousePosition());
        if (under != last) {
            last = under;
            if (under < 0) {
                ResetText();
            } else {
                HighlightText(under);
            }
        }
        co_await engine::NextFrame{};
    }
}

void ClickableLinkText::ResetText() {
    if (!originalText_) return;
    if (auto* label = linkText_.Get()) label->SetText(*originalText_);
    originalText_.reset();
}

void ClickableLinkText::HighlightText(int index) {
    auto* label = linkText_.Get();
    if (!label) return;
    // Saved only once per hover: going straight from link 0 to link 1 involves no reset, and
    // saving again would keep link 0's marked text as the original.
    if (!originalText_) originalText_ = label->text();
    const auto layout = label->layout();
    if (!layout || index < 0 || index >= static_cast<int>(layout->links().size())) return;
    const engine::TextLink& link = layout->links()[index];
    if (auto marked = HighlightedText(*originalText_, link.firstCharacterIndex, link.characterCount))
        label->SetText(std::move(*marked));
}

void ClickableLinkText::OnPointerDown(engine::PointerEventData& eventData) {
    const int index = LinkAt(eventData.position);
    if (index < 0) return;
    const auto layout = linkText_->layout();
    const engine::TextLink link = layout->links()[index];
    // OnClick follows Open and is raised even when Open refuses the address or _openUrl is off.
    if (_openUrl) Open(link.id, link.text);
    OnClick.Invoke(link.id);
}

void ClickableLinkText::Open(const std::string& url, const std::string& text) {
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("[{0}] Not opening {1}: only https addresses (http on this device) are opened",
                             ToString(), WithoutQuery(url));
        return;
    }
    // Only addresses that passed the check are recorded, before they are opened. Without a page
    // model the record falls back to the Loading page and type.
    if (sendAnalytics) {
        const auto* page = SessionPageViewModel.get();
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(LinkClickAnalyticsLog::InstanceWith(
                      page ? page->GetAnalyticsPageType() : AnalyticsPageType::Loading,
                      page ? page->GetAnalyticsPage() : AnalyticsPage::Loading, url, text)),
                  Dispatcher);
    }
    engine::Log::Info("Opening {0}", WithoutQuery(url));
    if (OpenInNewTab) {
        engine::Application::OpenURL(url);
    } else {
        SendUsing(RedirectURLMessage::InstanceOf()->SetURL(url), Dispatcher);
    }
}

} // namespace Korvane::Common::UI::Components::Inputs::Texts
