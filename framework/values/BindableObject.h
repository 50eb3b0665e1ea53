// A holder of one value that raises OnValueChanged when, and only when, a new value differs from
// the held one (the rules of Equality.h: NaN equals NaN, +0 equals -0, objects by their own
// equality or identity). Listeners run synchronously after the value is stored, in subscription
// order; a listener that throws stops the raise and the exception reaches the caller of SetValue.
//
// T is the stored type: bool, int32_t, float, an enum, std::string (empty text is "none"), or
// std::shared_ptr<C> for objects. BindableObject<> holds any object by reference, compared by
// identity. Main thread only, except adding and removing listeners.
#pragma once

#include "engine/core/Event.h"
#include "framework/values/Equality.h"

#include <memory>
#include <utility>

namespace Quillory::Common::Model::VO {

template <class T = std::shared_ptr<void>> class BindableObject {
public:
    using ValueType = T;

    // ValueChanged(newValue).
    engine::Event<const T&> OnValueChanged;

    BindableObject() = default;
    BindableObject(const BindableObject&) = delete;
    BindableObject& operator=(const BindableObject&) = delete;
    virtual ~BindableObject() = default;

    static std::shared_ptr<BindableObject> InstanceOf() { return std::make_shared<BindableObject>(); }
    // A holder already set to `value`; nobody listens yet, so nobody is told.
    static std::shared_ptr<BindableObject> InstanceOf(T value) {
        auto holder = InstanceOf();
        holder->SetValue(std::move(value));
        return holder;
    }

    const T& Value() const { return _value; }

    // Stores and raises when the value differs; answers the holder.
    BindableObject& SetValue(T newValue) {
        if (SameValue(newValue, _value)) return *this;
        _value = newValue;
        // Listeners get their own copy: one that sets the holder again does not change what later
        // listeners are told.
        OnValueChanged.Invoke(newValue);
        return *this;
    }

    // Objects and text: a value is held; bool, numbers and enums: always.
    bool HasValue() const { return IsPresent(_value); }

private:
    T _value{};
};

} // namespace Quillory::Common::Model::VO
