/*
 * Turns a button click into an analytics message. The button and label are looked up once and the
 * click listener follows the component's add and remove cycle. On a click, the label's text, the
 * configured strings and the session's page are gathered into one record, which is sent through
 * the Dispatcher; the record drops its blank fields when its fields are read.
 */
#include "shell/helpers/SendAnalyticsOnButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/AnalyticsRecords.h"

#include <algorithm>
#include <cctype>

namespace Korvane {

namespace {

bool Blank(const std::string& text) {
    // An empty text counts as blank too. The unsigned char parameter matters, as isspace is
    // undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A generic click whose blank location, element and text are left out rather than sent empty.
class ButtonClickAnalyticsLog : public GenericClickAnalyticsLog {
public:
    AnalyticsFields OwnFields() const override {
        AnalyticsFields fields = GenericClickAnalyticsLog::OwnFields();
        // actionType is exempt and stays in the record even when blank.
        for (AnalyticsField& field : fields)
            if (field.name != "actionType" && field.text && Blank(*field.text)) field.text.reset();
        return fields;
    }
};

} // namespace

void SendAnalyticsOnButton::CollectComponents() {
    button_ = gameObject().GetComponent<engine::Button>();
    label_ = gameObject().GetComponentInChildren<engine::Text>(true);
}

void SendAnalyticsOnButton::AddListeners() {
    ManagedBehaviour::AddListeners();
    // Without a button on the object no listener is added, and nothing is reported.
    if (button_) button_->onClick.AddListener(this, &SendAnalyticsOnButton::HandleClick);
}

void SendAnalyticsOnButton::RemoveListeners() {
    if (button_) button_->onClick.RemoveListener(this, &SendAnalyticsOnButton::HandleClick);
    ManagedBehaviour::RemoveListeners();
}

void SendAnalyticsOnButton::HandleClick() {
    // Read at the click, so a label changed since start-up is reported as it stands now. Without a
    // label the configured clickText is sent.
    if (label_) clickText = label_->text();
    const AnalyticsPageType pageType =
        SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPageType() : AnalyticsPageType::None;
    const AnalyticsPage page = SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPage() : AnalyticsPage::None;
    auto log = std::make_shared<ButtonClickAnalyticsLog>();
    // Copies the filled generic record into the base part of the derived one, so that its
    // OwnFields override applies to these values.
    static_cast<GenericClickAnalyticsLog&>(*log) = *GenericClickAnalyticsLog::InstanceWith(
        pageType, page, actionType, navigationElement, locationInPage, clickText, eventName);
    Messaging::SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(log), Dispatcher);
}

} // namespace Korvane
