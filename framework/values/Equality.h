// The equality rules shared by bindable values, collections and list helpers.
//
// SameValue: plain equality for bool, integers and enumerations; floats equal as numbers or when both
// are NaN (so +0 equals -0); objects held by pointer are equal when they are the same object, both
// none, or the new one's own equality (an `Equals` member, else operator==) says so; identity when
// the class defines no equality. SameObject: identity for pointers, SameValue otherwise.
#pragma once

#include "engine/core/Event.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillory::Common::Model {

namespace detail {

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// A list by its members (the standard containers); <ranges> would cost every model header 40k lines.
template <class T>
concept IsList = requires(const T& list) {
    list.begin();
    list.end();
};

template <class T>
concept HasEqualsMember = requires(const T& a, const T& b) {
    { a.Equals(b) } -> std::convertible_to<bool>;
};

// The class's own equality applied by the new object to the held one. Containers held by pointer
// are lists, which define no equality of their own: identity.
template <class T> bool ObjectEquals(const T& newObject, const T& heldObject) {
    if constexpr (HasEqualsMember<T>)
        return newObject.Equals(heldObject);
    else if constexpr (IsList<T> && !std::is_convertible_v<const T&, std::string_view>)
        return &newObject == &heldObject;
    else if constexpr (std::equality_comparable<T>)
        return newObject == heldObject;
    else
        return &newObject == &heldObject;
}

} // namespace detail

template <class T> bool SameValue(const T& newValue, const T& heldValue) {
    using namespace detail;
    if constexpr (std::is_floating_point_v<T>) {
        // NaN is the one value unequal to itself (no <cmath> in every model header).
        return newValue == heldValue || (newValue != newValue && heldValue != heldValue);
    } else if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T>) {
        if (newValue == heldValue) return true;
        if (!newValue || !heldValue) return false;
        if constexpr (std::is_void_v<typename std::pointer_traits<T>::element_type>)
            return false; // an untyped object has no equality of its own
        else
            return ObjectEquals(*newValue, *heldValue);
    } else if constexpr (IsOptional<T>::value) {
        if (!newValue || !heldValue) return !newValue && !heldValue;
        return SameValue(*newValue, *heldValue);
    } else {
        return newValue == heldValue;
    }
}

template <class T> bool SameObject(const T& a, const T& b) {
    using namespace detail;
    if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T>)
        return a == b;
    else
        return SameValue(a, b);
}

// Assigns and returns true only when the value differs by SameValue.
template <class T, class U> bool Change(T& field, U&& value) {
    if constexpr (std::is_convertible_v<U&&, const T&>) {
        if (SameValue<T>(value, field)) return false;
    } else if (field == value) { // text held as a string, given as a view
        return false;
    }
    field = std::forward<U>(value);
    return true;
}

// A model setter in one line: assigns, then raises the event with the stored value, only when the value
// differs by SameValue.
//     Model& SetName(std::string name) { Change(_name, std::move(name), OnNameChanged); return *this; }
template <class T, class U, class... Args>
bool Change(T& field, U&& value, const engine::Event<Args...>& event) {
    if (!Change(field, std::forward<U>(value))) return false;
    event.Invoke(field);
    return true;
}

// The framework's bases (models, view models, value objects, managed instances) derive from this, so a
// setter calls Change(...) unqualified.
class PropertyOwner {
protected:
    template <class T, class U> static bool Change(T& field, U&& value) {
        return ::Quillory::Common::Model::Change(field, std::forward<U>(value));
    }
    template <class T, class U, class... Args>
    static bool Change(T& field, U&& value, const engine::Event<Args...>& event) {
        return ::Quillory::Common::Model::Change(field, std::forward<U>(value), event);
    }
};

// Whether the list holds an element equal to `item` by the element's own equality.
template <class T> bool ContainsEqual(const std::vector<T>& list, const T& item) {
    for (const T& element : list)
        if (SameValue(element, item)) return true;
    return false;
}

// Whether a value counts as present: pointers and optionals when set, text when not empty (none
// and empty text are one state here), every plain value always.
template <class T> bool IsPresent(const T& value) {
    using namespace detail;
    if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T> || IsOptional<T>::value)
        return static_cast<bool>(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return !value.empty();
    else
        return true;
}

} // namespace Quillory::Common::Model
