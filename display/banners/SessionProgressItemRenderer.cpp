/*
 * Paints one progress object as a description and a flashing value. New data and change events
 * only invalidate; CommitProperties then picks the look, flashes the value and writes the
 * description in one pass. The two painting steps are virtual, so the race-state variant changes
 * text and colours without altering that flow. The object being listened to is tracked apart from
 * the bound one, since data can be set while the line is disabled.
 */
#include "display/banners/SessionProgressItemRenderer.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Built;

void SessionProgressItemRenderer::Build() {
    Built line(gameObject());
    line.Row(8, {.left = 12, .right = 12});
    descriptionLabel = &line.Cell("Description").Flexible().Label("", "banner");
    Built value = line.Cell("Value", 96);
    Flashable = &BuildFlashable(value.object(), "title", engine::TextAnchor::MiddleRight);
    valueLabel = Flashable->Label;
}

void SessionProgressItemRenderer::SetData(std::shared_ptr<SessionProgressVO> value) {
    if (value == data_) return;
    // Detaches from the old object before data_ moves on. A disabled line only stores the new
    // object, and AddListeners attaches to it later.
    Unlisten();
    data_ = std::move(value);
    if (isActiveAndEnabled()) Listen();
    Invalidate();
}

void SessionProgressItemRenderer::Listen() {
    // Both SetData and AddListeners come here. Without the listening_ check a second pass would
    // overwrite the tokens, and the first pair of listeners could no longer be removed.
    if (!data_ || listening_) return;
    description_ = data_->OnDescriptionChanged.AddListener([this](const std::string&) { Invalidate(); });
    value_ = data_->OnValueChanged.AddListener([this](const std::string&) { Invalidate(); });
    listening_ = data_;
}

void SessionProgressItemRenderer::Unlisten() {
    if (!listening_) return;
    // The tokens belong to listening_, so they are returned to that object and not to whatever
    // data_ holds.
    listening_->OnDescriptionChanged.RemoveListener(description_);
    listening_->OnValueChanged.RemoveListener(value_);
    listening_ = nullptr;
}

void SessionProgressItemRenderer::AddListeners() {
    UILocalisedComponent::AddListeners();
    Listen();
}

void SessionProgressItemRenderer::RemoveListeners() {
    Unlisten();
    UILocalisedComponent::RemoveListeners();
}

std::shared_ptr<SessionProgressAsset> SessionProgressItemRenderer::GetLook(const SessionProgressVO& data) const {
    if (!SessionProgressAssets) return nullptr;
    const auto state = data.IsInDanger() ? Timing::SessionProgressState::InDanger : Timing::SessionProgressState::Default;
    // There is no fallback between looks: a list without an InDanger entry gives null in danger,
    // not the Default look.
    return SessionProgressAssets->Find([state](const SessionProgressAsset& look) { return look.State == state; });
}

void SessionProgressItemRenderer::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (!data_) return;
    // Without a look the value keeps what it last showed, while the description below is still
    // refreshed.
    if (auto look = GetLook(*data_)) UpdateFlashable(*look, data_->Value());
    // The description in the theme's primary text (the dark theme has no black text).
    PopulateUI(descriptionLabel.Get(), *data_, Built(gameObject()).theme().Colour("text.primary"));
}

void SessionProgressItemRenderer::UpdateFlashable(const SessionProgressAsset& look, const std::string& value) {
    if (auto* flashable = Flashable.Get())
        flashable->Flash(value, look.TextColour, look.BackgroundColour, look.OverlayColour, look.TextOverrideKey);
}

void SessionProgressItemRenderer::PopulateUI(engine::Text* label, const SessionProgressVO& data, engine::Color colour) {
    if (!label) return;
    label->SetText(data.Description());
    label->SetColor(colour);
}

// ---- with the race state

void RaceStateEnabledSessionProgressItemRenderer::HandleRaceStateChangeMessage(const RaceStateChangeMessage&) {
    // The state inside the message is not used; the repaint reads the current one from the model
    // through CurrentConfig.
    Invalidate();
}

std::shared_ptr<RaceStateConfig> RaceStateEnabledSessionProgressItemRenderer::CurrentConfig() const {
    return RaceStateModel ? FindRaceStateConfig(RaceStates.get(), RaceStateModel->GetRaceState()) : nullptr;
}

void RaceStateEnabledSessionProgressItemRenderer::PopulateUI(engine::Text* label, const SessionProgressVO& data,
                                                             engine::Color colour) {
    if (!label) return;
    // The default format leaves the description as it is; a format of "Session {0}" would turn
    // "Q1" into "Session Q1".
    std::string description = engine::Format(descriptionFormat, data.Description());
    const auto config = CurrentConfig();
    const auto* banner = config ? config->BannerConfig.get() : nullptr;
    // The state's message replaces the whole formatted description. Race progress keeps its
    // description and takes only the state's colour.
    if (banner && !banner->MessageKey.empty() && !dynamic_cast<const RaceSessionProgressVO*>(&data))
        description = Localise(banner->MessageKey);
    label->SetText(description);
    label->SetColor(banner ? banner->TextColour.Resolve() : colour);
}

void RaceStateEnabledSessionProgressItemRenderer::UpdateFlashable(const SessionProgressAsset& look, const std::string& value) {
    if (!Flashable) return;
    // The base flash is given the look's own text colour, so the race state's colour is set after
    // it; in the reverse order the flash could replace it.
    SessionProgressItemRenderer::UpdateFlashable(look, value);
    const auto config = CurrentConfig();
    if (auto* label = valueLabel.Get(); label && config && config->BannerConfig)
        label->SetColor(config->BannerConfig->TextColour.Resolve());
}

} // namespace Korvane::Display
