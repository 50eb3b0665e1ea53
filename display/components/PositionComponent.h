// The cells that identify a car: position number (or an icon for special states), team colour, team
// name, driver label and headshot, and a highlight on a selected row, from one position value and the
// selection of the row around it. A headshot answer is used only when it answers the latest request,
// so a cell bound to another driver meanwhile keeps the new driver's picture.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/ISelectableRow.h"
#include "model/cells/PositionVO.h"
#include "shell/resources/teams/TeamAssetService.h"
#include "ui/component/UIComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Korvane::Display {

class PositionComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(TeamAssetService))

public:
    using SpriteResponder = Korvane::TeamAssetService::SpriteResponder;
    // Asks for a driver's picture; answers through the responder, maybe in a later frame.
    using HeadshotSource = std::function<void(const Timing::PositionVO&, std::shared_ptr<SpriteResponder>)>;

    engine::Ref<engine::Image> PositionIcon;
    engine::Ref<engine::Text> PositionLabel;
    engine::Ref<engine::Image> TeamIcon;
    engine::Ref<engine::Text> teamNameText;
    engine::Ref<engine::Text> DriverLabel;
    engine::Ref<engine::Image> HighlightIcon;
    engine::Ref<engine::Image> HeadShot;
    std::shared_ptr<const Display::PositionAssets> PositionAssets;
    std::shared_ptr<engine::Sprite> DefaultHeadshot;
    bool displayFullDriverName = false;
    std::shared_ptr<Korvane::TeamAssetService> TeamAssetService;
    // Where headshots come from; the team asset service when not set.
    HeadshotSource Headshots;

    const Timing::PositionVOPtr& Data() const { return data_; }
    // Always rebinds, also to the same value.
    void SetData(Timing::PositionVOPtr value);
    void UpdateUI() { UpdateUI(data_.get()); }

    std::shared_ptr<PositionAsset> GetCurrentState(Timing::PositionState state, bool isSelected) const;
    std::string GetDriverNameOutput(const Timing::PositionVO& data) const;
    bool IsRowSelected() const { return row_ && row_->IsSelected(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;

    virtual void UpdateUI(const Timing::PositionVO* data);
    virtual void UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset* look);
    virtual void UpdatePositionIcon(engine::Image* icon, const Timing::PositionVO& data, const PositionAsset* look);
    virtual void UpdateTeamIcon(engine::Image* icon, engine::Color colour, const PositionAsset* look);
    virtual void UpdateDriverLabel(engine::Text* label, const std::string& text, const PositionAsset* look);
    virtual void OnPositionStateChanged(Timing::PositionState state);

    void UpdateHighlightIcon(engine::Image* icon, const PositionAsset* look);
    void UpdateHeadShot(engine::Image* image, const Timing::PositionVO& data);
    static void SetTextureToImage(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, engine::Color tint);
    static void ShowComponent(engine::Component* part, bool show);

private:
    void Listen();
    void Unlisten();
    void HandleSeasonTeamAssetsChanged() { Invalidate(); }

    Timing::PositionVOPtr data_;
    ISelectableRow* row_ = nullptr;
    bool listening_ = false;
    engine::ListenerToken stateToken_, labelToken_, colourToken_, driverToken_, selectionToken_;
    std::shared_ptr<int> headshotTicket_ = std::make_shared<int>(0);
};

// Dims the row's texts while the car is in the pit and highlights the driver for a while when the car
// goes from the track into the pit lane.
class FlashablePositionComponent : public PositionComponent {
public:
    engine::Ref<engine::Image> TeamIconOverlay;
    float timeToKeepDriverHighlighted = 2;

    bool WentToPit() const { return wentToPit_; }
    void SetWentToPit(bool value) { wentToPit_ = value; }
    bool PitAnimationRunning() const { return static_cast<bool>(animation_); }

protected:
    void UpdateUI(const Timing::PositionVO* data) override;
    void UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset* look) override;
    void UpdatePositionIcon(engine::Image* icon, const Timing::PositionVO& data, const PositionAsset* look) override;
    void UpdateDriverLabel(engine::Text* label, const std::string& text, const PositionAsset* look) override;
    void OnPositionStateChanged(Timing::PositionState state) override;

private:
    bool InPit() const;
    void PaintPitHighlight();
    engine::Routine PitAnimation();

    bool wentToPit_ = false;
    engine::RoutineHandle animation_;
};

// A grid row's position: as the pit-aware position, with no number for an unclassified car (0).
class GridPositionComponent : public FlashablePositionComponent {
protected:
    void UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset* look) override;
};

// The number through a composite format ("P{0}"), colour untouched.
class FormattedPositionComponent : public PositionComponent {
public:
    std::string PositionFormat;

protected:
    void UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset* look) override;
};

// The insights pages' position: always the number, in the label's own colour, whatever the look.
class InsightPositionComponent : public PositionComponent {
protected:
    void UpdatePositionLabel(engine::Text* label, const Timing::PositionVO& data, const PositionAsset*) override;
};

} // namespace Korvane::Display
