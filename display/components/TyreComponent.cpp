/*
 * Turns a tyre value into a state text, finds the look for that text and flashes it. Both ShowData
 * overrides share StateOf, each passing its own state for a missing value. Without a matching look
 * they return early and the cell stays as it was.
 */
#include "display/components/TyreComponent.h"

#include "engine/canvas/Image.h"
#include "engine/core/Format.h"

#include <charconv>

namespace Korvane::Display {

std::shared_ptr<TyreAsset> TyreComponent::GetStateAsset(const std::string& state) const {
    if (!TyreAssets) return nullptr;
    return TyreAssets->Find([&](const TyreAsset& look) { return look.TyreState == state; });
}

// Pads whole numbers and passes other text through: with numberOfDigits 2, "7" becomes "07", while
// "7a", an empty text or a number beyond int32_t comes back unchanged. A digit count below 1 is
// taken as 1.
std::string TyreComponent::ProcessText(const std::string& text) const {
    int32_t number = 0;
    const auto* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty()) return text;
    return engine::Format("{0:D" + std::to_string(std::max(numberOfDigits, 1)) + "}", number);
}

std::string TyreComponent::StateOf(const Timing::TyreVO* data, std::string_view none) const {
    if (!data) return std::string(none);
    if (data->KnockedOut() && ApplyKnockedOut) return std::string(Timing::TyreState::KnockedOut);
    return data->State();
}

void TyreComponent::ShowData(const Timing::TyreVO* data) {
    auto look = GetStateAsset(StateOf(data, Timing::TyreState::Unknown));
    if (!look) return;
    Flash(*look, data ? ProcessText(data->Text()) : defaultText);
}

std::shared_ptr<TyreCompoundStateAsset> TyreCompoundComponent::FindAsset(const std::string& state, bool usedTyres) const {
    if (!TyreCompoundStateAssets) return nullptr;
    return TyreCompoundStateAssets->Find(
        [&](const TyreCompoundStateAsset& look) { return look.State == state && look.UsedTyres == usedTyres; });
}

void TyreCompoundComponent::ShowData(const Timing::TyreVO* data) {
    // A value of another tyre type narrows to null and is treated as no value: unused, with the
    // "UNKNOWN" or "HIDDEN" state chosen by displayUnknown.
    const auto* compound = dynamic_cast<const Timing::TyreCompoundVO*>(data);
    const auto state = StateOf(compound, displayUnknown ? Timing::TyreState::Unknown : Timing::TyreState::Hidden);
    auto look = FindAsset(state, compound && compound->Used());
    if (!look) return;
    // A part without a sprite draws nothing (an image without one would paint its whole rect).
    for (auto [image, sprite] : {std::pair{TyreBorder.Get(), look->Border}, {TyreImage.Get(), look->Icon}})
        if (image) {
            image->SetSprite(sprite);
            image->SetEnabled(sprite != nullptr);
        }
    // Only the text colour can be overridden; background and overlay keep the look's colour.
    if (auto* flashable = EnsureFlashable())
        flashable->Flash("", overrideForegroundAnimation ? foregroundAnimation : look->Colour, look->Colour, look->Colour,
                         look->LabelKey);
}

} // namespace Korvane::Display
