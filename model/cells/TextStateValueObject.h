// The generic text-and-state cell: a state of type TState and a text, each with its change event and
// a fluent setter answering the concrete cell TValue. The form new cells follow.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

template <class TState, class TValue> class TextStateValueObject : public ValueObject {
public:
    engine::Event<TState> OnStateChanged;
    engine::Event<const std::string&> OnTextChanged;

    TState State() const { return _state; }
    const std::string& Text() const { return _text; }

    TValue& SetState(TState value) {
        Change(_state, value, OnStateChanged);
        return static_cast<TValue&>(*this);
    }
    TValue& SetText(std::string_view value) {
        Change(_text, value, OnTextChanged);
        return static_cast<TValue&>(*this);
    }

protected:
    TextStateValueObject() = default;

private:
    TState _state{};
    std::string _text;
};

} // namespace Korvane::Timing
