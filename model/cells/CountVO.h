// Count cells (laps, pit stops, tyre age) and the position-delta cell.
#pragma once

#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"
#include "model/cells/TextStateValueObject.h"

#include <charconv>
#include <optional>

namespace Korvane::Timing {

// Count and delta cells: the text-and-state cell with its text also set from a number.
template <class TState, class TValue> class CountingCell : public TextStateValueObject<TState, TValue> {
public:
    using TextStateValueObject<TState, TValue>::SetText;
    TValue& SetText(int value) {
        char buffer[16];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return SetText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    // The empty text without a value.
    TValue& SetText(std::optional<int> value) { return value ? SetText(*value) : SetText(std::string_view()); }

protected:
    CountingCell() = default;
};

class CountVO : public CountingCell<CountState, CountVO> {
protected:
    CountVO() = default;
};
using CountVOPtr = std::shared_ptr<CountVO>;

template <class C> class CountCell : public CountVO {
public:
    static std::shared_ptr<C> InstanceOf() { return std::make_shared<C>(); }
    static std::shared_ptr<C> GetInstance() { return InstanceOf(); }
    static std::shared_ptr<C> GetInstance(const CountVOPtr& existing) {
        return cell_detail::Reuse<C>(existing);
    }
};

class LapCountVO : public CountCell<LapCountVO> {
public:
    static CountState GetState(const CountVO* lapCount, const StreamFeeds::DriverLine* dto);
};

class PitStopCountVO : public CountCell<PitStopCountVO> {
public:
    static CountState GetState(const CountVO* pitStopCount, const StreamFeeds::DriverLine* dto);
};

// Equal by class, text and state.
class TyreAgeVO : public CountCell<TyreAgeVO> {
public:
    static CountState GetState(const CountVO* lapCount, const StreamFeeds::DriverLine* dto);
    bool Equals(const ValueObject& other) const override;
};

class DeltaVO : public CountingCell<DeltaState, DeltaVO> {
protected:
    DeltaVO() = default;
};

class PositionDeltaVO : public DeltaVO {
public:
    static std::shared_ptr<PositionDeltaVO> InstanceOf() { return std::make_shared<PositionDeltaVO>(); }
    static std::shared_ptr<PositionDeltaVO> GetInstance() { return InstanceOf(); }
    static std::shared_ptr<PositionDeltaVO> GetInstance(const std::shared_ptr<PositionDeltaVO>& existing) {
        return existing ? existing : InstanceOf();
    }

    // The absolute places as text (none without a value); the state carries the direction.
    static std::optional<std::string_view> GetText(std::optional<int> positionDelta);
    static DeltaState GetState(std::optional<int> positionDelta);
};

} // namespace Korvane::Timing
