// The typed data cells: each reads its holder's value as the cell value type it shows (none for an
// empty holder or another type) and hands it to its display component, which follows the value's
// events and shows each change once at the end of the frame, flashing the look of its state. The stint
// cells are StintBadgeCell; the prototype names the authored grids use are registered in GridPrototypes.
#pragma once

#include "display/components/BackgroundComponent.h"
#include "display/components/CountComponent.h"
#include "display/components/DeltaComponent.h"
#include "display/components/IndicatorComponent.h"
#include "display/components/PositionComponent.h"
#include "display/components/SegmentComponent.h"
#include "display/components/SpeedComponent.h"
#include "display/components/TimeComponent.h"
#include "display/components/TimeDiffComponent.h"
#include "display/grid/ColumnContainer.h"
#include "display/grid/DataCell.h"
#include "display/grid/HostingCell.h"
#include "display/panels/InsightsTextComponent.h"
#include "display/panels/SectorIndicatorComponent.h"
#include "display/panels/TelemetryComponent.h"
#include "engine/canvas/Image.h"
#include "framework/components/Bindings.h"
#include "model/cells/CountVO.h"
#include "model/cells/PositionVO.h"
#include "model/cells/SpeedVO.h"
#include "model/cells/StintVO.h"
#include "model/cells/TelemetryVO.h"
#include "model/cells/TimeDiffVO.h"
#include "model/cells/TimeVO.h"
#include "model/cells/TimeVOCombined.h"
#include "playback/insights/ChampionshipVO.h"

#include <vector>

namespace Korvane::Display {

// A cell shown by one of the flashing display components: its label is the component's flashable.
template <class VO, class DisplayType> class FlashingCell : public HostingCell<VO, DisplayType> {
public:
    std::string Shown() const override;
    FlashableComponent* Flashable() const {
        auto* component = this->Display();
        return component ? component->Flashable.Get() : nullptr;
    }

protected:
    void Configure(DisplayType& component) override;
    // The authored looks the component chooses from.
    virtual void SetLooks(DisplayType& component) = 0;
    virtual engine::TextAnchor Alignment() const { return engine::TextAnchor::MiddleRight; }
};

// Time columns: lap, best lap, gap, interval, sector and best-sector times.
class TimeCell : public FlashingCell<Timing::TimeVO, TimeComponent> {
protected:
    void SetLooks(TimeComponent& component) override;
};

// Differences to the selected driver, in the looks of faster or slower; a value that is no difference
// empties the cell.
class TimeDiffCell : public FlashingCell<Timing::TimeVO, TimeDiffComponent> {
protected:
    void SetLooks(TimeDiffComponent& component) override;
    void UpdateUI(TimeDiffComponent& component, std::shared_ptr<Timing::TimeVO> value) override;
};

// A sector time with its mini-sector marks under the text; the column is at least as wide as its marks.
class SegmentCell : public TimeCell {
public:
    SegmentComponent* Marks() const { return marks_.Get(); }

    // The marks' side margins in the cell: a column takes the marks' width plus these.
    static constexpr float MarksMargin = 3;

protected:
    void Configure(TimeComponent& component) override;
    void AddListeners() override;
    void UpdateUI(TimeComponent& component, std::shared_ptr<Timing::TimeVO> value) override;

private:
    void Follow(const std::shared_ptr<Timing::SectorTimeVO>& sector);
    // Marks wider than the column widen it (in every row) and lay the strip out again.
    void HandleMarksWidth(float width);

    engine::Ref<SegmentComponent> marks_;
    engine::Ref<ColumnContainer> container_;
    std::shared_ptr<Timing::SectorTimeVO> followed_;
    // The marks' holders followed, held so that they outlive the bindings to them.
    Timing::SectorTimeVO::SegmentListPtr followedMarks_;
    std::size_t followedCount_ = 0;
    Quillory::Common::Behaviour::Bindings following_;
};

class SpeedCell : public FlashingCell<Timing::SpeedVO, SpeedComponent> {
protected:
    void SetLooks(SpeedComponent& component) override;
};

class CountCell : public FlashingCell<Timing::CountVO, CountComponent> {
protected:
    void SetLooks(CountComponent& component) override;
};

class DeltaCell : public FlashingCell<Timing::DeltaVO, DeltaComponent> {
protected:
    void SetLooks(DeltaComponent& component) override;
};

// The row background: the look of the row's state and parity, only its background colour flashing.
class BackgroundCell : public FlashingCell<Timing::BackgroundVO, BackgroundComponent> {
protected:
    void SetLooks(BackgroundComponent& component) override;
};

// The cells that identify a car, from its position value and the row's selection: the position
// number (or the pit icon), the driver label with the team bar (dimmed in the pit, highlighted once
// per pit entry), the full name or the team name.
class DriverInfoDataCell : public HostingCell<Timing::PositionVO, GridPositionComponent> {
public:
    enum class Shows { Position, Driver, FullName, Team };
    Shows Part = Shows::Driver;

    std::string Shown() const override;

protected:
    void Configure(GridPositionComponent& component) override;
    void UpdateUI(GridPositionComponent& component, std::shared_ptr<Timing::PositionVO> value) override;
    // A position component logs an update without a value: an empty holder empties the cell.
    bool ShowsNone() const override { return false; }

private:
    engine::Text* ShownLabel() const;
};

// The DRS state of the row's telemetry in the look of that state, its word over it.
class DRSCell : public HostingCell<Timing::TelemetryVO, DrsIndicatorCellComponent> {
public:
    std::string Shown() const override;

protected:
    void Configure(DrsIndicatorCellComponent& component) override;
    bool ShowsNone() const override { return false; }
};

// Car speed (a counting number) and the gear indicator.
class TelemetryCell : public HostingCell<Timing::TelemetryVO, TelemetryComponent> {
public:
    std::string Shown() const override;

protected:
    void Configure(TelemetryComponent& component) override;
    bool ShowsNone() const override { return false; }
};

// The three sector boards of the current lap, each in the look of its sector time's state.
class SectorIndicatorCell : public HostingCell<Timing::TimeVOCombined, SectorIndicatorComponentContainer> {
public:
    std::string Shown() const override;

protected:
    void Configure(SectorIndicatorComponentContainer& component) override;
    bool ShowsNone() const override { return false; }
};

// Championship-prediction positions and points.
class InsightsTotalDataCell : public HostingCell<Insights::InsightVO, InsightsTotalComponent> {
public:
    std::string Shown() const override;

protected:
    void Configure(InsightsTotalComponent& component) override;
    bool ShowsNone() const override { return false; }
};

} // namespace Korvane::Display
