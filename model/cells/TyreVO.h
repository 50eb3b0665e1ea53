// Tyre cells of the tyre-history table (compound, start laps, stint laps) and the stint's best lap.
// Their state is text: a TyreState value or a compound name. All compare by value.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/TimingAppLine.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"
#include "model/cells/TextStateValueObject.h"
#include "model/cells/TimeVO.h"

namespace Korvane::Timing {

// Text and state live in the base; this class adds the knocked-out flag and its event. The flag is
// kept apart from the state, so a cell can be marked knocked out and still keep its compound as
// state.
class TyreVO : public TextStateValueObject<std::string, TyreVO> {
public:
    engine::Event<bool> KnockedOutChanged;

    bool KnockedOut() const { return _knockedOut; }

    using TextStateValueObject::SetText;
    // Writes the number as decimal text, 12 becoming "12". The using line above keeps the base
    // overloads visible; without it this overload would hide them.
    TyreVO& SetText(int value) { return SetText(std::to_string(value)); }
    TyreVO& SetKnockedOut(bool value) {
        // Raises the event only if Store returns true, and after the field has been handed to it.
        if (cell_detail::Store(_knockedOut, value)) KnockedOutChanged.Invoke(value);
        return *this;
    }

protected:
    // Protected, so a plain TyreVO cannot be made from outside; cells come from the factories of
    // TyreCell.
    TyreVO() = default;

private:
    bool _knockedOut = false;
};

using TyreVOPtr = std::shared_ptr<TyreVO>;

// C must be the deriving class itself, so that the factories make and return that exact type and
// callers need no cast.
template <class C> class TyreCell : public TyreVO {
public:
    static std::shared_ptr<C> InstanceOf() { return std::make_shared<C>(); }
    static std::shared_ptr<C> GetInstance() { return InstanceOf(); }
    static std::shared_ptr<C> GetInstance(const TyreVOPtr& existing) {
        return cell_detail::Reuse<C>(existing);
    }
};

class TyreCompoundVO : public TyreCell<TyreCompoundVO> {
public:
    engine::Event<const std::string&> OnCompoundChanged;
    engine::Event<bool> OnUsedChanged;

    const std::string& Compound() const { return _compound; }
    bool Used() const { return _used; }
    TyreCompoundVO& SetCompound(std::string_view value) {
        if (cell_detail::Store(_compound, value)) OnCompoundChanged.Invoke(_compound);
        return *this;
    }
    TyreCompoundVO& SetUsed(bool value) {
        if (cell_detail::Store(_used, value)) OnUsedChanged.Invoke(value);
        return *this;
    }

    // Equal by class, compound, used and state.
    bool Equals(const ValueObject& other) const override {
        // The cast gives null for another cell class, which makes the cells unequal.
        auto* tyre = dynamic_cast<const TyreCompoundVO*>(&other);
        return tyre && tyre->_compound == _compound && tyre->_used == _used && tyre->State() == State();
    }

private:
    std::string _compound;
    bool _used = false;
};

class TyreStartLapsVO : public TyreCell<TyreStartLapsVO> {
public:
    // The stint's compound; "HIDDEN" without a stint.
    static std::string_view GetState(const StreamFeeds::TyreStint* dto) {
        // The result is a view, not a copy, so it must not outlive the text it was taken from.
        return dto ? std::string_view(dto->Compound) : TyreState::Hidden;
    }
    bool Equals(const ValueObject& other) const override {
        auto* cell = dynamic_cast<const TyreStartLapsVO*>(&other);
        return cell && SameTextAndState(*cell);
    }
};

// Takes its state from TyreStartLapsVO, so both lap cells of one stint agree in state, also when
// there is no stint.
class StintTotalLapsVO : public TyreCell<StintTotalLapsVO> {
public:
    static std::string_view GetState(const StreamFeeds::TyreStint* dto) {
        return TyreStartLapsVO::GetState(dto);
    }
    bool Equals(const ValueObject& other) const override {
        auto* cell = dynamic_cast<const StintTotalLapsVO*>(&other);
        return cell && SameTextAndState(*cell);
    }
};

// The best lap of one stint; equal by class, text and state.
class StintBestVO : public TimeCell<StintBestVO> {
public:
    // The stint is always given.
    static TimeState GetState(const StreamFeeds::DriverLine* dto,
                              const StreamFeeds::TimingAppLine::TyreStint& tyreStint);
    bool Equals(const ValueObject& other) const override {
        auto* cell = dynamic_cast<const StintBestVO*>(&other);
        return cell && cell->Text() == Text() && cell->State() == State();
    }
};

} // namespace Korvane::Timing
