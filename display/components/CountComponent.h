// The count cells (laps, pit stops, tyre age): the look of the value's state, silent without one. A
// tyre-age cell handed an equal value (same text and state) stays bound to the one it has.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/CountVO.h"

namespace Korvane::Display {

class CountComponent : public StateDisplayComponent<Timing::CountVO> {
public:
    std::shared_ptr<const Display::CountAssets> CountAssets;

    std::shared_ptr<CountAsset> GetCurrentState(Timing::CountState state) const {
        if (!CountAssets) return nullptr;
        return CountAssets->Find([state](const CountAsset& look) { return look.TyreState == state; });
    }

protected:
    void ShowData(const Timing::CountVO* data) override {
        if (!data) return;
        if (auto look = GetCurrentState(data->State())) Flash(*look, data->Text());
    }
};

class LapCountComponent : public CountComponent {};
class PitStopCountComponent : public CountComponent {};

class TyreAgeComponent : public CountComponent {
public:
    void SetData(Pointer value) override {
        auto age = std::dynamic_pointer_cast<Timing::TyreAgeVO>(value);
        if (DiffersFromBound(age)) CountComponent::SetData(std::move(age));
    }
};

} // namespace Korvane::Display
