/*
 * Lays out a strip with an icon and a message, and repaints it from whichever configuration it is
 * handed. Build fills the three references that the other methods write through; a method that
 * finds one empty skips that part. The message key is kept apart from the configuration, so a
 * later validation can look the text up again without a new SetConfig.
 */
#include "display/banners/RaceStateBanner.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void RaceStateBanner::Build() {
    Built strip(gameObject());
    strip.Background("#00000000");
    background = gameObject().GetComponent<engine::Image>();
    const float side = strip.theme().Size("icon.banner");
    icon = &strip.Child("Icon", Anchor::LeftColumn, side, {.left = 8, .top = 6, .bottom = 6}).Add<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetColor(engine::Color::clear());
    // The icon column runs from 8 to side + 8, so the message starts 8 units after it: with a side
    // of 40, the icon ends at 48 and the text begins at 56.
    messageText = &strip.Child("Message", Anchor::Fill, 0, {.left = side + 16, .right = 8}).Label("", "banner");
}

void RaceStateBanner::SetConfig(std::shared_ptr<const RaceStateBannerConfig> config) {
    config_ = std::move(config);
    const auto clear = engine::Color::clear();
    if (auto* image = background.Get()) image->SetColor(config_ ? config_->BackgroundColour.Resolve() : clear);
    if (auto* image = icon.Get()) {
        image->SetSprite(config_ && !config_->Icon.empty() ? config_->Icon.Resolve() : nullptr);
        image->SetColor(config_ ? config_->IconColour.Resolve() : clear);
    }
    UpdateMessage(config_ ? config_->MessageKey : std::string(), config_ ? config_->TextColour.Resolve() : clear);
}

void RaceStateBanner::UpdateMessage(const std::string& messageKey, engine::Color textColour) {
    auto* label = messageText.Get();
    // An empty key leaves the text, its colour and the stored key alone, so the clear colour that
    // SetConfig passes without a configuration never reaches the label.
    if (!label || messageKey.empty()) return;
    messageKey_ = messageKey;
    label->SetText(Localise(messageKey));
    label->SetColor(textColour);
}

void RaceStateBanner::SetIconOnly(bool value) {
    if (!Change(iconOnly_, value)) return;
    UpdateUI();
}

void RaceStateBanner::UpdateUI() {
    // Only the label is switched off; its text is still updated while hidden, so it is current
    // when it returns.
    if (auto* label = messageText.Get()) label->SetEnabled(!iconOnly_);
}

void RaceStateBanner::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    // A new locale reads the message again.
    if (auto* label = messageText.Get(); label && !messageKey_.empty()) label->SetText(Localise(messageKey_));
    UpdateUI();
}

} // namespace Korvane::Display
