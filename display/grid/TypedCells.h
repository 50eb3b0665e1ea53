// The typed data cells: each reads its holder's value as the cell value type it shows (none for an
// empty holder or another type). The time, speed, count, delta, background and driver cells hand it to
// their display component, which flashes the looks of its state; the stint, telemetry, sector-board and
// insights cells follow the value's events and show it with a label in their state's colours. The
// prototype names the authored grids use are registered in GridPrototypes.
#pragma once

#include "display/components/BackgroundComponent.h"
#include "display/components/CountComponent.h"
#include "display/components/DeltaComponent.h"
#include "display/components/PositionComponent.h"
#include "display/components/SegmentComponent.h"
#include "display/components/SpeedComponent.h"
#include "display/components/TimeComponent.h"
#include "display/components/TimeDiffComponent.h"
#include "display/grid/CellLabel.h"
#include "display/grid/DataCell.h"
#include "display/grid/HostingCell.h"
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

// A cell of value type VO: re-renders when its holder changes or the value it shows reports a change.
template <class VO> class ValueCell : public DataCell {
public:
    using ValueType = VO;

    std::string Shown() const override { return label_.Text(); }
    const CellLabel& Label() const { return label_; }

protected:
    void Awake() override {
        label_.Build(gameObject(), Alignment(), FontRole(), HasBar());
        DataCell::Awake();
    }
    void AddListeners() override {
        DataCell::AddListeners();
        // The bindings to the followed value went with the others: follow it again at the next render.
        tokens_.clear();
        followed_ = nullptr;
    }
    void UpdateUI() override {
        auto value = ValueAs<VO>();
        if (value != followed_) Follow(std::move(value));
        UpdateUI(label_, followed_.get());
    }
    // Shows the value (none: an empty cell).
    virtual void UpdateUI(CellLabel& label, const VO* value) = 0;
    virtual engine::TextAnchor Alignment() const { return engine::TextAnchor::MiddleRight; }
    virtual std::string_view FontRole() const { return "cell"; }
    virtual bool HasBar() const { return false; }
    // Binds the value's change events to the cell's invalidation.
    virtual void FollowEvents(VO& value) = 0;
    template <class Event> void Follows(Event& event) { tokens_.push_back(Bind(event, this, &ValueCell::Invalidate)); }

private:
    void Follow(std::shared_ptr<VO> value) {
        for (auto token : tokens_)
            Unbind(token);
        tokens_.clear();
        // Held so the value outlives the bindings to its events.
        followed_ = std::move(value);
        if (followed_ && Listening()) FollowEvents(*followed_);
    }

    CellLabel label_;
    std::shared_ptr<VO> followed_;
    std::vector<Quillory::Common::Behaviour::BindingToken> tokens_;
};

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

// A sector time with its mini-sector marks under the text.
class SegmentCell : public TimeCell {
public:
    SegmentComponent* Marks() const { return marks_.Get(); }

protected:
    void Configure(TimeComponent& component) override;
    void AddListeners() override;
    void UpdateUI(TimeComponent& component, std::shared_ptr<Timing::TimeVO> value) override;

private:
    void Follow(const std::shared_ptr<Timing::SectorTimeVO>& sector);

    engine::Ref<SegmentComponent> marks_;
    std::shared_ptr<Timing::SectorTimeVO> followed_;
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

// The current stint: its compound's initial in the compound's colour, its length, or its best lap.
class StintCell : public ValueCell<Timing::StintVO> {
public:
    enum class Shows { Compound, Length, Best };
    Shows Part = Shows::Compound;

protected:
    void UpdateUI(CellLabel& label, const Timing::StintVO* value) override;
    void FollowEvents(Timing::StintVO& value) override;
    engine::TextAnchor Alignment() const override;
};

class DRSCell : public ValueCell<Timing::TelemetryVO> {
protected:
    void UpdateUI(CellLabel& label, const Timing::TelemetryVO* value) override;
    void FollowEvents(Timing::TelemetryVO& value) override;
    engine::TextAnchor Alignment() const override { return engine::TextAnchor::MiddleCenter; }
};

// Car speed and gear.
class TelemetryCell : public ValueCell<Timing::TelemetryVO> {
protected:
    void UpdateUI(CellLabel& label, const Timing::TelemetryVO* value) override;
    void FollowEvents(Timing::TelemetryVO& value) override;
};

// The three sector times of the current lap side by side.
class SectorIndicatorCell : public ValueCell<Timing::TimeVOCombined> {
protected:
    void UpdateUI(CellLabel& label, const Timing::TimeVOCombined* value) override;
    void FollowEvents(Timing::TimeVOCombined& value) override;
};

// Championship-prediction positions and points.
class InsightsTotalDataCell : public ValueCell<Insights::InsightVO> {
protected:
    void UpdateUI(CellLabel& label, const Insights::InsightVO* value) override;
    void FollowEvents(Insights::InsightVO& value) override;
};

} // namespace Korvane::Display
