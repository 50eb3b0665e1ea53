// The compound badge of a driver's current stint: ring and letter of the compound look for the stint's
// compound and used flag; a stint without a look, or none, shows no badge.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/StintVO.h"

namespace engine {
class Image;
}

namespace Korvane::Display {

class CurrentStintComponent : public StateDisplayComponent<Timing::StintVO> {
public:
    engine::Ref<engine::Image> TyreBorder;
    engine::Ref<engine::Image> TyreImage;
    std::shared_ptr<const TyreCompoundStateAssets> Looks;

    // Builds the ring and the letter on its own object.
    void Build(std::shared_ptr<const TyreCompoundStateAssets> looks);
    std::shared_ptr<TyreCompoundStateAsset> FindAsset(const Timing::StintVO& stint) const;

protected:
    void ShowData(const Timing::StintVO* data) override;
};

} // namespace Korvane::Display
