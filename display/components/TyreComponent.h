// The tyre cells: the look of the value's state text ("SOFT", "NODATA", ...; "KNOCKEDOUT" for a
// knocked-out car while ApplyKnockedOut is set; "UNKNOWN" without a value), no fallback. Numeric
// texts are zero-padded to numberOfDigits.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/TyreVO.h"

namespace Korvane::Display {

class TyreComponent : public StateDisplayComponent<Timing::TyreVO> {
public:
    std::string defaultText;
    int numberOfDigits = 1;
    bool ApplyKnockedOut = true;
    std::shared_ptr<const Display::TyreAssets> TyreAssets;

    std::shared_ptr<TyreAsset> GetStateAsset(const std::string& state) const;
    std::string ProcessText(const std::string& text) const;
    // The state text the looks are chosen by.
    std::string StateOf(const Timing::TyreVO* data, std::string_view none) const;

protected:
    void ShowData(const Timing::TyreVO* data) override;
};

// The lap cells of a tyre set: only their own value type, rebound only on a real change.
template <class Accepted> class GuardedTyreComponent : public TyreComponent {
public:
    void SetData(Pointer value) override {
        auto narrowed = std::dynamic_pointer_cast<Accepted>(value);
        if (DiffersFromBound(narrowed)) TyreComponent::SetData(std::move(narrowed));
    }
};

class TyreStartLapsComponent : public GuardedTyreComponent<Timing::TyreStartLapsVO> {};
class StintTotalLapsComponent : public GuardedTyreComponent<Timing::StintTotalLapsVO> {};

// The compound badge: border and icon of the compound look for the state and used flag; the overlay
// shows the compound's localised label.
class TyreCompoundComponent : public GuardedTyreComponent<Timing::TyreCompoundVO> {
public:
    engine::Ref<engine::Image> TyreBorder;
    engine::Ref<engine::Image> TyreImage;
    bool displayUnknown = false;
    bool overrideForegroundAnimation = false;
    Common::UI::Components::Animations::GradientAnimationPtr foregroundAnimation;
    std::shared_ptr<const Display::TyreCompoundStateAssets> TyreCompoundStateAssets;

    TyreCompoundComponent() { WithOverlay = true; }
    std::shared_ptr<TyreCompoundStateAsset> FindAsset(const std::string& state, bool usedTyres) const;

protected:
    void ShowData(const Timing::TyreVO* data) override;
};

} // namespace Korvane::Display
