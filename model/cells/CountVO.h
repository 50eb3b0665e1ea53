// Count cells (laps, pit stops, tyre age) and the position-delta cell.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

#include <charconv>
#include <optional>

namespace Korvane::Timing {

// The state-and-text pair of count and delta cells, with the three text setters.
template <class TState> class CountingCell : public ValueObject {
public:
    engine::Event<TState> OnStateChanged;
    engine::Event<const std::string&> OnTextChanged;

    TState State() const { return _state; }
    const std::string& Text() const { return _text; }
    CountingCell& SetState(TState value) {
        Change(_state, value, OnStateChanged);
        return *this;
    }
    CountingCell& SetText(std::string_view value) {
        Change(_text, value, OnTextChanged);
        return *this;
    }
    CountingCell& SetText(int value) {
        char buffer[16];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return SetText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    // The empty text without a value.
    CountingCell& SetText(std::optional<int> value) {
        return value ? SetText(*value) : SetText(std::string_view());
    }

protected:
    CountingCell() = default;

private:
    TState _state{};
    std::string _text;
};

class CountVO : public CountingCell<CountState> {
protected:
    CountVO() = default;
};
using CountVOPtr = std::shared_ptr<CountVO>;

class LapCountVO : public ValueObjectOf<LapCountVO, CountVO> {
public:
    static CountState GetState(const CountVO* lapCount, const StreamFeeds::DriverLine* dto);
};

class PitStopCountVO : public ValueObjectOf<PitStopCountVO, CountVO> {
public:
    static CountState GetState(const CountVO* pitStopCount, const StreamFeeds::DriverLine* dto);
};

// Equal by class, text and state.
class TyreAgeVO : public ValueObjectOf<TyreAgeVO, CountVO> {
public:
    static CountState GetState(const CountVO* lapCount, const StreamFeeds::DriverLine* dto);
    bool Equals(const ValueObject& other) const override;
};

class DeltaVO : public CountingCell<DeltaState> {
protected:
    DeltaVO() = default;
};

class PositionDeltaVO : public ValueObjectOf<PositionDeltaVO, DeltaVO> {
public:
    // The absolute places as text (none without a value); the state carries the direction.
    static std::optional<std::string_view> GetText(std::optional<int> positionDelta);
    static DeltaState GetState(std::optional<int> positionDelta);
};

} // namespace Korvane::Timing
