// The tyre looks of the stint cells: the compound set and the set of other states, each replaced (and
// announced) by every load that brings one.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/DisposableAbstractModel.h"
#include "shell/resources/tyres/TyreAssets.h"

#include <memory>

namespace Korvane {

class TyresConfigModel : public Quillory::Common::Model::DisposableAbstractModel {
public:
    const std::shared_ptr<Korvane::StintTyreAssets>& StintTyreAssets() const { return stintTyreAssets; }
    const std::shared_ptr<Korvane::NonStintTyreAssets>& NonStintTyreAssets() const {
        return nonStintTyreAssets;
    }
    // A missing set is ignored; any other is stored and announced, changed or not.
    void SetStintTyreAssets(std::shared_ptr<Korvane::StintTyreAssets> value) {
        if (!value) return;
        stintTyreAssets = std::move(value);
        OnStintTyreAssetChanged.Invoke(stintTyreAssets);
    }
    void SetNonStintTyreAssets(std::shared_ptr<Korvane::NonStintTyreAssets> value) {
        if (!value) return;
        nonStintTyreAssets = std::move(value);
        OnNonStintTyreAssetChanged.Invoke(nonStintTyreAssets);
    }

    engine::Event<std::shared_ptr<Korvane::StintTyreAssets>> OnStintTyreAssetChanged;
    engine::Event<std::shared_ptr<Korvane::NonStintTyreAssets>> OnNonStintTyreAssetChanged;

private:
    std::shared_ptr<Korvane::StintTyreAssets> stintTyreAssets;
    std::shared_ptr<Korvane::NonStintTyreAssets> nonStintTyreAssets;
};

} // namespace Korvane
