// The team panel of the team comparison: the team's logo and car (the defaults when the team has
// none) and a stripe in the team colour, for the team of the bound row's position cell. The team is the
// service's, else the first of the fallback season list with that name; without the service the
// pictures stay as they are. The car slides out while more than one driver is selected.
#pragma once

#include "display/rows/DriverDataItemRenderer.h"
#include "model/DriverDataModel.h"
#include "shell/resources/teams/TeamAssetService.h"

namespace engine {
class Image;
class Sprite;
}

namespace Korvane::Display {

class OffsetTeamInfoComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(TeamAssetService, DriverDataModel))

public:
    std::shared_ptr<const SeasonTeamsAssets> SeasonTeamAsset;
    engine::Ref<engine::Image> TeamLogo;
    engine::Ref<engine::Image> CarImage;
    engine::Ref<engine::Image> TeamColorStripe;
    std::shared_ptr<engine::Sprite> DefaultLogo;
    std::shared_ptr<engine::Sprite> DefaultCar;
    std::shared_ptr<Korvane::TeamAssetService> TeamAssetService;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    // How far the car slides out, past any panel's width.
    static constexpr float CarSlide = 1200;

    // Builds the stripe, the logo and the car side by side on its own object.
    void Build();
    const std::shared_ptr<Timing::DriverDataVO>& Data() const { return data_; }
    // Invalidates in every case; stores only another row.
    void SetData(std::shared_ptr<Timing::DriverDataVO> value);
    std::shared_ptr<TeamAsset> GetAsset(const Timing::DriverDataVO& row) const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void HandleSeasonTeamAssetsChanged() { Invalidate(); }

    std::shared_ptr<Timing::DriverDataVO> data_;
};

// A row renderer whose template holds a team panel: populating hands it the row, and so does a change
// of the row's interval difference.
class TeamOffsetItemRenderer : public DriverDataItemRenderer {
public:
    engine::Ref<Display::OffsetTeamInfoComponent> OffsetTeamInfoComponent;

    void PopulateOffsetTeamInfoComponent(const std::shared_ptr<Timing::DriverDataVO>& row);

protected:
    void CollectComponents() override;
    using DriverDataItemRenderer::AddListeners;
    void AddListeners(Timing::DriverDataVO* row) override;
    void PopulateUI() override;

private:
    std::shared_ptr<Timing::DriverDataVO> Row() const { return std::dynamic_pointer_cast<Timing::DriverDataVO>(Data()); }
    void HandleIntervalDiffChanged() { PopulateOffsetTeamInfoComponent(Row()); }
};

} // namespace Korvane::Display
