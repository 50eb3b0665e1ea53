/*
 * Lays out a badge and two texts, then fills them from a state descriptor. Build has to come
 * before the update that is to paint, because UpdateUI skips parts whose references are unset.
 * SetData only stores the descriptor and invalidates; the commit does the painting.
 */
#include "display/tips/TipItemRenderer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void TipItemRenderer::Build() {
    Built tip(gameObject());
    tip.Row(12, {.left = 12, .right = 12, .top = 8, .bottom = 8});
    Built badge = tip.Cell("Badge", 40, 40);
    tipImageBackground = &badge.Child("Background", Anchor::Fill).Add<engine::Image>();
    // Stays transparent until UpdateUI meets a descriptor with a tyre background, so other tips
    // show their icon alone.
    tipImageBackground->SetColor(engine::Color::clear());
    // Margins of 8 on each side leave the icon 24 by 24 of the badge's 40 by 40.
    tipImage = &badge.Child("Icon", Anchor::Fill, 0, Quillory::Sprigo::UI::Builder::Margins::All(8)).Add<engine::Image>();
    tipImage->SetPreserveAspect(true);
    Built texts = tip.Cell("Texts").Flexible();
    texts.Column(2);
    Title = &texts.Cell("Title", 0, 20).Label("", "title");
    Description = &texts.Cell("Description", 0, 40).Label("", "cell");
    Description->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
}

void TipItemRenderer::SetData(StateDescriptorPtr value) {
    if (!Change(data_, std::move(value))) return;
    Invalidate();
}

std::string TipItemRenderer::Text(const std::string& key) const {
    if (key.empty()) return {};
    // Without a controller the key itself is shown. The lookup needs the descriptor's bundle, so
    // data_ must be set; UpdateUI checks that before it calls.
    return LocalisationController ? LocalisationController->LocaliseString(key, data_->ResourceBundle) : key;
}

void TipItemRenderer::UpdateUI() {
    if (!data_) return;
    if (auto* label = Title.Get()) {
        label->SetText(Text(data_->Title));
        label->SetColor(data_->TitleColor.Resolve());
    }
    if (auto* label = Description.Get()) {
        label->SetText(Text(data_->Descriptor));
        label->SetColor(data_->DescriptorColor.Resolve());
    }
    // An empty icon leaves the image untouched. TipItemComponent builds a new renderer for each
    // tip, so no earlier tip's icon is left in it.
    if (auto* image = tipImage.Get(); image && !data_->Icon.empty()) {
        image->SetSprite(data_->Icon.Resolve());
        image->SetColor(data_->IconColor.Resolve());
    }
    if (auto* image = tipImageBackground.Get(); image && !data_->TyreBackground.empty()) {
        image->SetSprite(data_->TyreBackground.Resolve());
        image->SetColor(data_->TyreBackgroundColor.Resolve());
    }
}

void TipItemRenderer::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    UpdateUI();
}

} // namespace Korvane::Display
