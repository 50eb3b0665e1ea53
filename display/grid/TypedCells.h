// The typed data cells: each reads its holder's value as the cell value type it shows (none for an
// empty holder or another type), follows that value's own events, and shows it with its label in the
// colours of the value's state. The prototype names the authored grids use are registered in
// GridPrototypes.
#pragma once

#include "display/grid/CellLabel.h"
#include "engine/canvas/Image.h"
#include "display/grid/DataCell.h"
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

// A value with a text and a state: the text in its state's colours.
template <class VO> class TextAndStateCell : public ValueCell<VO> {
protected:
    void UpdateUI(CellLabel& label, const VO* value) override {
        if (!value) return label.Show("", GridLooks::Plain().Text);
        label.Show(value->Text(), GridLooks::Of(value->State()).Text);
    }
    void FollowEvents(VO& value) override {
        this->Follows(value.OnTextChanged);
        this->Follows(value.OnStateChanged);
    }
};

// Time columns: lap, best lap, gap, interval, sector and best-sector times.
class TimeCell : public TextAndStateCell<Timing::TimeVO> {};

// Differences to the selected driver: coloured by faster or slower.
class TimeDiffCell : public TimeCell {
protected:
    void UpdateUI(CellLabel& label, const Timing::TimeVO* value) override;
    void FollowEvents(Timing::TimeVO& value) override;
};

// A sector time with its mini-sector marks under the text.
class SegmentCell : public TimeCell {
public:
    // The marks' colours, left to right.
    const std::vector<engine::Color>& MarkColours() const { return marks_; }

protected:
    void Awake() override;
    void UpdateUI(CellLabel& label, const Timing::TimeVO* value) override;
    void FollowEvents(Timing::TimeVO& value) override;

private:
    std::vector<engine::Color> marks_;
    std::vector<engine::Ref<engine::Image>> markImages_;
    engine::Ref<engine::GameObject> markRow_;
};

class SpeedCell : public TextAndStateCell<Timing::SpeedVO> {};

class CountCell : public TextAndStateCell<Timing::CountVO> {};

class DeltaCell : public TextAndStateCell<Timing::DeltaVO> {};

// The position cell of a row: its classification position, or its driver label with the team bar.
class DriverInfoDataCell : public ValueCell<Timing::PositionVO> {
public:
    enum class Shows { Position, Driver, FullName, Team };
    Shows Part = Shows::Driver;

protected:
    void UpdateUI(CellLabel& label, const Timing::PositionVO* value) override;
    void FollowEvents(Timing::PositionVO& value) override;
    engine::TextAnchor Alignment() const override;
    std::string_view FontRole() const override;
    bool HasBar() const override { return Part != Shows::Position; }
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
