// The renderers of one selected driver outside the grid, on the driver row renderer. Each subscribes
// only to the row cells it shows; a click on its remove button asks for the row to leave the selection.
//  - TelemetryItemRenderer (telemetry tab): telemetry, sector and lap times, compound, best lap and the
//    differences to the other driver; switching its battle-mode button on asks to wait for a second
//    driver.
//  - DataCompareItemRenderer (comparison tab): the differences and the compound; its alignment tells
//    the left card from the right one.
//  - DriverInfoItemRenderer (the card): position, lap time, best lap and compound.
#pragma once

#include "display/rows/DriverDataItemRenderer.h"
#include "display/toggles/OnOffButton.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace Korvane::Display {

class TelemetryItemRenderer : public DriverDataItemRenderer {
public:
    engine::Ref<OnOffButton> BattleModeButton;
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> RemoveDriverButton;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    using DriverDataItemRenderer::AddListeners;
    void AddListeners(Timing::DriverDataVO* row) override;
    void PopulateUI() override;

private:
    void HandleBattleModeStateChanged(SwitchState state);
    void HandleRemoveClicked();
};

class DataCompareItemRenderer : public DriverDataItemRenderer {
public:
    bool leftToRightAlignment = false;

protected:
    using DriverDataItemRenderer::AddListeners;
    void AddListeners(Timing::DriverDataVO* row) override;
    void PopulateUI() override;
};

class DriverInfoItemRenderer : public DriverDataItemRenderer {
public:
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> RemoveDriverButton;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    using DriverDataItemRenderer::AddListeners;
    void AddListeners(Timing::DriverDataVO* row) override;
    void PopulateUI() override;

private:
    void HandleRemoveClicked();
};

} // namespace Korvane::Display
