// One tyre stint of a row (the row keeps the list and the current one), and one earlier stint of the
// tyre-history table as five value-compared cells.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/RecordStatus.h"
#include "feed/topics/TimingAppLine.h"
#include "model/cells/CountVO.h"
#include "model/cells/TyreVO.h"

namespace Korvane::Timing {

// Holds a stint as display texts plus a used flag and a record status. The setters answer the cell
// itself, so several values can be set in one chain; each value is still reported separately, so a
// listener may see a stint that is only partly updated.
class StintVO : public ValueObjectOf<StintVO> {
public:
    engine::Event<const std::string&> OnCompoundChanged;
    engine::Event<bool> OnUsedChanged;
    // Tyre start and stint start share this event, as do tyre total and stint length.
    engine::Event<const std::string&> OnTyreStartChanged;
    // The argument is just the new text, without saying which field it came from.
    // SetTyreTotal("12") and SetStintLength("12") look the same to a listener, which has to read
    // TyreTotal() and StintLength() to tell them apart.
    engine::Event<const std::string&> OnStintLengthChanged;
    engine::Event<const std::string&> OnLapTimeBestChanged;
    engine::Event<StreamFeeds::RecordStatus> OnRecordStatusChanged;
    engine::Event<const std::string&> OnStateChanged;

    const std::string& Compound() const { return _compound; }
    bool Used() const { return _used; }
    const std::string& TyreStart() const { return _tyreStart; }
    const std::string& TyreTotal() const { return _tyreTotal; }
    const std::string& StintStart() const { return _stintStart; }
    const std::string& StintLength() const { return _stintLength; }
    const std::string& LapTimeBest() const { return _lapTimeBest; }
    StreamFeeds::RecordStatus Status() const { return _recordStatus; }
    const std::string& State() const { return _state; }

    StintVO& SetCompound(std::string_view v) { return SetText(_compound, v, OnCompoundChanged); }
    StintVO& SetUsed(bool value) {
        Change(_used, value, OnUsedChanged);
        return *this;
    }
    StintVO& SetTyreStart(std::string_view v) { return SetText(_tyreStart, v, OnTyreStartChanged); }
    StintVO& SetTyreTotal(std::string_view v) { return SetText(_tyreTotal, v, OnStintLengthChanged); }
    StintVO& SetStintStart(std::string_view v) { return SetText(_stintStart, v, OnTyreStartChanged); }
    StintVO& SetStintLength(std::string_view v) { return SetText(_stintLength, v, OnStintLengthChanged); }
    StintVO& SetLapTimeBest(std::string_view v) { return SetText(_lapTimeBest, v, OnLapTimeBestChanged); }
    StintVO& SetRecordStatus(StreamFeeds::RecordStatus value) {
        Change(_recordStatus, value, OnRecordStatusChanged);
        return *this;
    }
    StintVO& SetState(std::string_view v) { return SetText(_state, v, OnStateChanged); }

    // Works from the feed data alone and changes no cell; pass the answer to SetState to show it.
    // Being knocked out is tested before the missing stint, so such a car gets KnockedOut even
    // when dto is null.
    static std::string_view GetState(const StreamFeeds::TyreStint* dto,
                                     const StreamFeeds::DriverLine* dtoDriverLine);

private:
    // The common path of the text setters. The caller pairs field and event, and this pairing is
    // what lets two fields share one event; a new text field needs its pair chosen in its setter.
    StintVO& SetText(std::string& field, std::string_view value, engine::Event<const std::string&>& event) {
        Change(field, value, event);
        return *this;
    }

    std::string _compound;
    bool _used = false;
    std::string _tyreStart;
    std::string _tyreTotal;
    std::string _stintStart;
    std::string _stintLength;
    std::string _lapTimeBest;
    StreamFeeds::RecordStatus _recordStatus = StreamFeeds::RecordStatus::None;
    // A text rather than an enum, matching what GetState answers. It starts empty, which differs
    // from having been given a state.
    std::string _state;
};

using StintVOPtr = std::shared_ptr<StintVO>;

// Owns its five cells from construction on. Fill updates them in place and no method here replaces
// them, so a listener attached to a cell stays attached when the row is filled with another stint.
class TyreHistoryStintVO : public ValueObjectOf<TyreHistoryStintVO> {
public:
    // The accessors give a reference to a const pointer: callers can change the cell and subscribe
    // to it, but cannot put another cell in its place.
    const std::shared_ptr<TyreStartLapsVO>& TyreStartLaps() const { return _tyreStartLaps; }
    const std::shared_ptr<StintTotalLapsVO>& StintTotalLaps() const { return _stintTotalLaps; }
    const std::shared_ptr<TyreCompoundVO>& TyreCompound() const { return _tyreCompound; }
    const std::shared_ptr<StintBestVO>& StintBestTime() const { return _stintBestTime; }
    const std::shared_ptr<TyreAgeVO>& TyreAge() const { return _tyreAge; }

    // Fills the five cells from one feed stint and the car's timing line.
    TyreHistoryStintVO& Fill(const StreamFeeds::TimingAppLine::TyreStint& stint,
                             const StreamFeeds::DriverLine* line);

    // Compares the contents of the five cells, not their addresses, so two rows filled from equal
    // data can match.
    bool Equals(const ValueObject& other) const override;

private:
    std::shared_ptr<TyreStartLapsVO> _tyreStartLaps = TyreStartLapsVO::InstanceOf();
    std::shared_ptr<StintTotalLapsVO> _stintTotalLaps = StintTotalLapsVO::InstanceOf();
    std::shared_ptr<TyreCompoundVO> _tyreCompound = TyreCompoundVO::InstanceOf();
    std::shared_ptr<StintBestVO> _stintBestTime = StintBestVO::InstanceOf();
    std::shared_ptr<TyreAgeVO> _tyreAge = TyreAgeVO::InstanceOf();
};

} // namespace Korvane::Timing
