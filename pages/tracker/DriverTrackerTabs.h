// The driver tracker's tabs. Each shows a grid of the cars with the driver-tracker columns; the
// telemetry and compare tabs add the selected drivers' cards and car data, and with two drivers
// selected enter battle mode: compact renderers, the interval between the two, and placeholders
// inviting a second driver or leaving battle mode. The battle-mode state is shared by the two tabs
// through their view model and announced to the page on every selection change.
#pragma once

#include "display/components/IntervalDiffComponent.h"
#include "display/legend/LegendComponent.h"
#include "display/panels/TwoDriverDataGroups.h"
#include "pages/navigators/TabView.h"
#include "pages/tracker/BattleModePlaceholder.h"
#include "pages/tracker/DriverTrackerTypes.h"
#include "display/panels/OffsetDataGroup.h"

namespace Korvane {

class DriverTrackerTabView : public ConfiguredGridTabView {
public:
    void ShowData() override;
    Display::LegendComponent* Legend() const { return legend_.Get(); }
    using TabView::RegisterActiveColumns;
    void RegisterActiveColumns() override { RegisterActiveColumns(std::vector<Timing::ColumnName>{}); }
    // The given columns, then the six every driver-tracker tab computes.
    void RegisterActiveColumns(const std::vector<Timing::ColumnName>& additionalColumns) override;

    // The values of the selected entries that hold one, in selection order.
    static Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource GetSelectedDrivers(const Timing::RowList& selected);

protected:
    void CollectComponents() override;
    void UpdateDataGrid(Display::DataGrid* grid) override;
    using ConfiguredGridTabView::Populate;
    // The legend explains the configuration's grid (only with a configuration).
    virtual void Populate(Display::LegendComponent* legend);

private:
    engine::Ref<Display::LegendComponent> legend_;
};

class TrackerTabView : public DriverTrackerTabView {};
class SectorTabView : public DriverTrackerTabView {};

class DriverInfoItemRendererTabView : public DriverTrackerTabView {
public:
    std::string DriverInfoItemRendererPrototype = "DriverInfoItemRenderer";
    std::string CompactDriverItemRendererPrototype;
    Display::DriverInfoDataGroup* DriverInfoDataGroup() const { return driverInfo_.Get(); }

    virtual std::string FindDriverItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const;
    void UpdateUI() override;

protected:
    void CollectComponents() override;
    int SelectedCount() const;
    // The item's place in the selection; -1 when not selected.
    int SelectionIndex(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const;
    // Every data group of the tab gets the selected drivers.
    virtual void UpdateDataGroups(const Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource& selected);

private:
    engine::Ref<Display::DriverInfoDataGroup> driverInfo_;
};

class TelemetryTabView : public DriverInfoItemRendererTabView {
public:
    std::string TelemetryItemRendererPrototype = "TelemetryItemRenderer";
    Display::TelemetryDataGroup* TelemetryDataGroup() const { return telemetry_.Get(); }

    virtual std::string FindTelemetryItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const;

protected:
    void CollectComponents() override;
    void UpdateDataGroups(const Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource& selected) override;

private:
    engine::Ref<Display::TelemetryDataGroup> telemetry_;
};

// The telemetry tab's container of the car data, shown or hidden whole.
class TelemetryDataContainerComponent : public Quillory::Sprigo::UI::Component::UIComponent {};

class BattleModeTelemetryView : public TelemetryTabView {
    VELLOCH_CONFIGURE(TelemetryTabView, VELLOCH_OPTIONAL(ViewModel), VELLOCH_HANDLERS(HandleBattleModeStateChange))

public:
    std::shared_ptr<TelemetryTabBattleModeViewModel> ViewModel;
    std::string CompactTelemetryItemRendererPrototype;

    TelemetryDataContainerComponent* TelemetryDataContainer() const { return container_.Get(); }
    PlaceholderComponent* Placeholder() const { return placeholder_.Get(); }
    Display::IntervalDiffComponent* IntervalComponent() const { return interval_.Get(); }

    std::string FindDriverItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const override;
    std::string FindTelemetryItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const override;
    virtual void UpdateBattleModeState(const Timing::RowList& selected);
    void UpdateUI() override;
    virtual void UpdateUI(TelemetryTabBattleModeViewModel* model, Timing::DriverDataModel* drivers);
    void HandleBattleModeStateChange(const Display::BattleModeStateChangeMessage& message);

protected:
    void CollectComponents() override;
    void Start() override;
    void HandleOnSelectedDriversChanged() override;
    Display::BattleModeState State() const;
    // The state a selection of that many drivers gives, from the state before.
    virtual Display::BattleModeState NextState(std::size_t selected, Display::BattleModeState before) const;
    bool Compact(bool hasPrototype) const;

private:
    engine::Ref<TelemetryDataContainerComponent> container_;
    engine::Ref<PlaceholderComponent> placeholder_;
    engine::Ref<Display::IntervalDiffComponent> interval_;
};

class DataCompareTabView : public BattleModeTelemetryView {
public:
    std::string OffsetItemRendererPrototype = "TeamOffsetItemRenderer";
    std::string LeftToRightOffsetItemRendererPrototype;
    std::string LeftToRightItemRendererPrototype;
    OffsetDataGroup* Offsets() const { return offsets_.Get(); }

    using BattleModeTelemetryView::RegisterActiveColumns;
    // The compare columns come first.
    void RegisterActiveColumns() override;
    std::string FindTelemetryItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const override;
    std::string FindOffsetItemRendererPrototype(const Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr& item) const;
    void UpdateUI(TelemetryTabBattleModeViewModel* model, Timing::DriverDataModel* drivers) override;

protected:
    void CollectComponents() override;
    void UpdateDataGroups(const Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource& selected) override;
    Display::BattleModeState NextState(std::size_t selected, Display::BattleModeState before) const override;

private:
    engine::Ref<OffsetDataGroup> offsets_;
};

// What the compare tab's label lays over it while no battle is on.
class OverlayComponent : public Quillory::Sprigo::UI::Component::UIComponent {};

// The compare tab's label: its overlay shows only while no battle is on.
class CompareTabLabelComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_HANDLERS(HandleBattleModeStateChange))

public:
    Display::BattleModeState State() const { return state_; }
    void SetState(Display::BattleModeState state);
    void HandleBattleModeStateChange(const Display::BattleModeStateChangeMessage& message) { SetState(message.State); }

protected:
    void CollectComponents() override;

private:
    void UpdateOverlay();
    Display::BattleModeState state_ = Display::BattleModeState::Default;
    engine::Ref<OverlayComponent> overlay_;
};

// Registers "TrackerTabView", "SectorTabView", "TelemetryTabView", "DataCompareTabView" and the
// battle-mode placeholders.
void RegisterDriverTrackerTabPrototypes();

} // namespace Korvane
