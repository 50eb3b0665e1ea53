// The sector boards of a row: three boards labelled "1", "2", "3", each showing its sector time's
// state with the board look (colour and texture) of that state, falling back like a time cell. The
// container hands each sector's time to the first board of that sector.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/binding/TimeLooks.h"
#include "display/components/StateDisplayComponent.h"
#include "engine/canvas/AspectRatioFitter.h"
#include "engine/canvas/Image.h"
#include "model/cells/TimeVOCombined.h"

#include <vector>

namespace Korvane::Display {

class SectorIndicatorComponent : public StateDisplayComponent<Timing::TimeVO> {
public:
    static constexpr const char* SECTOR1_TEXT = "1";
    static constexpr const char* SECTOR2_TEXT = "2";
    static constexpr const char* SECTOR3_TEXT = "3";

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::AspectRatioFitter> AspectRatioFitter;
    std::shared_ptr<const TimeBoardAssets> TimeAssets;
    Timing::SectorType SectorToRepresent = Timing::SectorType::Sector1;

    SectorIndicatorComponent() { Alignment = engine::TextAnchor::MiddleCenter; }

    const std::string& IndicatingSector() const { return indicatingSector_; }
    void SetIndicatingSector(std::string value) { indicatingSector_ = std::move(value); }
    std::shared_ptr<TimeBoardAsset> GetCurrentState(Timing::TimeState state) const {
        return Display::GetCurrentState(TimeAssets.get(), state);
    }

protected:
    void Awake() override;
    void ShowData(const Timing::TimeVO* data) override;

private:
    std::string indicatingSector_;
};

class SectorIndicatorComponentContainer : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    // Builds three boards side by side on its own object, sharing the looks.
    void Build(std::shared_ptr<const TimeBoardAssets> looks);
    const std::shared_ptr<Timing::TimeVOCombined>& Data() const { return data_; }
    void SetData(std::shared_ptr<Timing::TimeVOCombined> value);
    const std::vector<SectorIndicatorComponent*>& SectorsComponents() const { return boards_; }

protected:
    void CollectComponents() override;

private:
    std::shared_ptr<Timing::TimeVOCombined> data_;
    std::vector<SectorIndicatorComponent*> boards_;
};

} // namespace Korvane::Display
