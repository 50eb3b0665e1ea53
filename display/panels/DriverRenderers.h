// The renderers of one selected driver outside the grid. Each subscribes only to the row cells it
// shows; a click on its remove button asks for the row to leave the selection.
//  - TelemetryItemRenderer (telemetry tab): telemetry, sector and lap times, compound, best lap and the
//    differences to the other driver; switching its battle-mode button on asks to wait for a second
//    driver.
//  - DataCompareItemRenderer (comparison tab): the differences and the compound; its alignment tells
//    the left card from the right one.
//  - DriverInfoItemRenderer (the card): position, lap time, best lap and compound.
#pragma once

#include "display/panels/DriverPanelRenderer.h"
#include "display/toggles/OnOffButton.h"

namespace Korvane::Display {

class TelemetryItemRenderer : public DriverPanelRenderer {
public:
    engine::Ref<OnOffButton> BattleModeButton;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void AddListeners(Timing::DriverDataVO& row) override;
    void PopulateUI() override;

private:
    void HandleBattleModeStateChanged(SwitchState state);
};

class DataCompareItemRenderer : public DriverPanelRenderer {
public:
    bool leftToRightAlignment = false;

protected:
    void AddListeners(Timing::DriverDataVO& row) override;
    void PopulateUI() override;
};

class DriverInfoItemRenderer : public DriverPanelRenderer {
protected:
    void CollectComponents() override;
    void AddListeners() override;
    void AddListeners(Timing::DriverDataVO& row) override;
    void PopulateUI() override;
};

} // namespace Korvane::Display
