// Containers of the feed's typed states: an insertion-ordered text-keyed map, a fixed-length array,
// a map that stores a derived value class behind a base view, and traits that tell the kinds apart.
#pragma once

#include <algorithm>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace StreamLibrary {

// Equality of short texts (keys, member names) without a call into the C library.
constexpr bool SameText(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Map from text to V that keeps insertion order. States hold 1-30 entries, so a linear scan over a
// contiguous vector beats hashing.
template <class V> class Dictionary {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries)
            Set(entry.first, entry.second);
    }

    std::size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    iterator begin() noexcept { return _entries.begin(); }
    iterator end() noexcept { return _entries.end(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }

    // The value under key, or nullptr when the key is absent.
    V* Find(std::string_view key) noexcept {
        for (auto& entry : _entries)
            if (SameText(entry.first, key)) return &entry.second;
        return nullptr;
    }
    const V* Find(std::string_view key) const noexcept { return const_cast<Dictionary*>(this)->Find(key); }

    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }

    // The value under key, inserting a default value at the end when the key is absent.
    V& operator[](std::string_view key) {
        if (V* found = Find(key)) return *found;
        return _entries.emplace_back(std::string(key), V{}).second;
    }

    // Replaces the value under key, or appends the key when absent.
    V& Set(std::string_view key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return *found;
        }
        return _entries.emplace_back(std::string(key), std::move(value)).second;
    }

    // Appends an entry whose key is known to be absent.
    V& Append(std::string_view key, V value) { return _entries.emplace_back(std::string(key), std::move(value)).second; }

    void Reserve(std::size_t entries) { _entries.reserve(entries); }

    // Removes the entry of key; false when there was none.
    bool Remove(std::string_view key) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [&](const value_type& e) { return SameText(e.first, key); });
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }

    // Removes every entry for which pred(entry) holds, keeping the order of the rest.
    template <class Pred> std::size_t RemoveIf(Pred pred) {
        auto it = std::remove_if(_entries.begin(), _entries.end(), pred);
        auto removed = static_cast<std::size_t>(_entries.end() - it);
        _entries.erase(it, _entries.end());
        return removed;
    }

    void Clear() noexcept { _entries.clear(); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a._entries == b._entries; }

private:
    std::vector<value_type> _entries;
};

// A fixed-length sequence (grown only by replacing it with a longer copy); a type of its own so
// that the delta engine can tell it from a growable list (std::vector).
template <class E> class Array {
public:
    using value_type = E;
    using iterator = typename std::vector<E>::iterator;
    using const_iterator = typename std::vector<E>::const_iterator;

    Array() = default;
    explicit Array(std::size_t length)
        : _elements(length) {}
    Array(std::initializer_list<E> elements)
        : _elements(elements) {}
    explicit Array(std::vector<E> elements)
        : _elements(std::move(elements)) {}

    std::size_t size() const noexcept { return _elements.size(); }
    bool empty() const noexcept { return _elements.empty(); }
    E& operator[](std::size_t i) noexcept { return _elements[i]; }
    const E& operator[](std::size_t i) const noexcept { return _elements[i]; }
    iterator begin() noexcept { return _elements.begin(); }
    iterator end() noexcept { return _elements.end(); }
    const_iterator begin() const noexcept { return _elements.begin(); }
    const_iterator end() const noexcept { return _elements.end(); }
    E* data() noexcept { return _elements.data(); }
    const E* data() const noexcept { return _elements.data(); }

    void Resize(std::size_t length) { _elements.resize(length); }
    const std::vector<E>& Elements() const noexcept { return _elements; }

    friend bool operator==(const Array& a, const Array& b) { return a._elements == b._elements; }

private:
    std::vector<E> _elements;
};

// A map of Base values that stores Derived objects; the delta engine creates its new entries as
// Derived, and readers may use it through the Dictionary<shared_ptr<Base>> view.
template <class Base, class Derived> class WrappedDictionary : public Dictionary<std::shared_ptr<Base>> {
    static_assert(std::is_base_of_v<Base, Derived>);
    using Map = Dictionary<std::shared_ptr<Base>>;

public:
    using base_value_type = Base;
    using derived_value_type = Derived;

    // The stored object under key as Derived, or nullptr.
    Derived* FindDerived(std::string_view key) noexcept {
        auto* found = Map::Find(key);
        return found ? static_cast<Derived*>(found->get()) : nullptr;
    }
    const Derived* FindDerived(std::string_view key) const noexcept {
        return const_cast<WrappedDictionary*>(this)->FindDerived(key);
    }

    std::shared_ptr<Base>& Set(std::string_view key, std::shared_ptr<Derived> value) {
        return Map::Set(key, std::move(value));
    }
    // Storing a value that is not a Derived fails with std::bad_cast (checkable for polymorphic bases).
    std::shared_ptr<Base>& Set(std::string_view key, std::shared_ptr<Base> value) {
        if constexpr (std::is_polymorphic_v<Base>) {
            if (value && !dynamic_cast<Derived*>(value.get())) throw std::bad_cast();
        }
        return Map::Set(key, std::move(value));
    }

    // Default inserts create a Derived, so a slot made through operator[] is never of the wrong class.
    std::shared_ptr<Base>& operator[](std::string_view key) {
        if (auto* found = Map::Find(key)) return *found;
        return Map::Set(key, std::make_shared<Derived>());
    }
};

// ---- kind traits -------------------------------------------------------------------------------

namespace detail {
template <class V> V DictionaryValueProbe(const Dictionary<V>*);
void DictionaryValueProbe(...);
template <class B, class D> std::pair<B, D> WrappedProbe(const WrappedDictionary<B, D>*);
void WrappedProbe(...);
} // namespace detail

// A Dictionary<V> or a class derived from one (DriverList, WeatherData, WrappedDictionary).
template <class T>
inline constexpr bool IsDictionary =
    !std::is_void_v<decltype(detail::DictionaryValueProbe(static_cast<const T*>(nullptr)))>;
template <class T>
using DictionaryValue = decltype(detail::DictionaryValueProbe(static_cast<const T*>(nullptr)));

template <class T>
inline constexpr bool IsWrappedDictionary =
    !std::is_void_v<decltype(detail::WrappedProbe(static_cast<const T*>(nullptr)))>;
// The class new entries of T are created as: Derived for a WrappedDictionary, else the value's pointee.
template <class T>
using WrappedDerived = typename decltype(detail::WrappedProbe(static_cast<const T*>(nullptr)))::second_type;

template <class T> inline constexpr bool IsArray = false;
template <class E> inline constexpr bool IsArray<Array<E>> = true;

template <class T> inline constexpr bool IsList = false;
template <class E, class A> inline constexpr bool IsList<std::vector<E, A>> = true;

template <class T> inline constexpr bool IsOptional = false;
template <class X> inline constexpr bool IsOptional<std::optional<X>> = true;

template <class T> inline constexpr bool IsSharedPtr = false;
template <class X> inline constexpr bool IsSharedPtr<std::shared_ptr<X>> = true;

// A class whose members are described with BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_STRUCT.
template <class T>
inline constexpr bool IsDescribedClass = std::is_class_v<T>&& boost::describe::has_describe_members<T>::value;

} // namespace StreamLibrary
