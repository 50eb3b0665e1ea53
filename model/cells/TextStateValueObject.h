// The generic text-and-state cell: a state of type TState and a text, each with its change event and
// a fluent setter answering the concrete cell TValue. Count, delta, speed and tyre cells are of this
// form; new cells follow it.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/CellSupport.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Korvane::Timing {

template <class TState, class TValue> class TextStateValueObject : public ValueObject {
public:
    // A text state is set from any string view without a copy first.
    using StateArgument = std::conditional_t<std::is_same_v<TState, std::string>, std::string_view, TState>;
    using StateEventArgument = std::conditional_t<std::is_same_v<TState, std::string>, const std::string&, TState>;

    engine::Event<StateEventArgument> OnStateChanged;
    engine::Event<const std::string&> OnTextChanged;

    std::conditional_t<std::is_same_v<TState, std::string>, const std::string&, TState> State() const {
        return _state;
    }
    const std::string& Text() const { return _text; }

    TValue& SetState(StateArgument value) {
        if (cell_detail::Store(_state, value)) OnStateChanged.Invoke(_state);
        return static_cast<TValue&>(*this);
    }
    TValue& SetText(std::string_view value) {
        if (cell_detail::Store(_text, value)) OnTextChanged.Invoke(_text);
        return static_cast<TValue&>(*this);
    }

protected:
    TextStateValueObject() = default;
    bool SameTextAndState(const TextStateValueObject& other) const {
        return _text == other._text && _state == other._state;
    }

private:
    TState _state{};
    std::string _text;
};

} // namespace Korvane::Timing
