// Value equality and deep copies of typed topic states, walking the same kinds of container the
// delta engine patches (maps, lists, arrays, described classes, shared and optional values).
// Equality is exact: floating values compare by their bits, maps by their order. A copy assigns
// in place where the target already holds an object of the same class, as a patch would.
#pragma once

#include "feed/library/JsonDiffTyped.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace StreamLibrary::detail {

// Declared ahead because values and slots call each other to any depth. The default for CreateAs
// may be given only once, so it stands here and not at the definitions.
template <class T> bool SameValue(const T& a, const T& b);
template <class D, class CreateAs = void> bool SameSlot(const D& a, const D& b);
template <class T> void CopyValue(T& target, const T& source);
template <class D, class CreateAs = void> void CopySlot(D& target, const D& source);

// Every public member of a described class, its described bases' included.
template <class T, class F> void ForEachMember(F each) {
    namespace bd = boost::describe;
    // Only public members are visited, so a private or protected one is neither compared nor
    // copied. mod_hidden adds base members whose name a derived class uses again.
    boost::mp11::mp_for_each<bd::describe_members<T, bd::mod_public | bd::mod_inherited | bd::mod_hidden>>(
        [&](auto member) { each(member.pointer); });
}

// The class a shared value is made as when created: CreateAs where given, else its own class.
template <class X, class CreateAs> using MadeAs = std::conditional_t<std::is_void_v<CreateAs>, X, CreateAs>;

template <class X, class CreateAs> bool SameShared(const std::shared_ptr<X>& a, const std::shared_ptr<X>& b) {
    if (!a || !b) return !a && !b;
    using C = MadeAs<X, CreateAs>;
    // From here on the class of a stands for both. Objects of different classes are unequal even
    // if their common members match.
    if (typeid(*a) != typeid(*b)) return false;
    if constexpr (!std::is_same_v<C, X>) {
        // Compared as C, so the members C adds to X count too; going on as X would miss them. The
        // cast holds because the class was just matched exactly.
        if (typeid(*a) == typeid(C)) return SameValue(static_cast<const C&>(*a), static_cast<const C&>(*b));
    }
    // A class that is neither X nor C has members this code cannot reach, so it throws instead of
    // judging by the X part alone.
    if (typeid(*a) != typeid(X)) throw std::logic_error(std::string("no copy of ") + typeid(*a).name());
    return SameValue(*a, *b);
}

// A new object of the source's own class holding a copy of it.
template <class X, class CreateAs> std::shared_ptr<X> CloneShared(const X& source) {
    using C = MadeAs<X, CreateAs>;
    if constexpr (!std::is_same_v<C, X>) {
        if (typeid(source) == typeid(C)) {
            auto made = std::make_shared<C>();
            CopyValue(*made, static_cast<const C&>(source));
            return made;
        }
    }
    // make_shared<X> would not compile for an abstract X, so the branch is dropped there and only
    // C can be cloned.
    if constexpr (!std::is_abstract_v<X>) {
        if (typeid(source) == typeid(X)) {
            auto made = std::make_shared<X>();
            CopyValue(*made, source);
            return made;
        }
    }
    throw std::logic_error(std::string("no copy of ") + typeid(source).name());
}

// Afterwards target owns an object apart from the source's. When the classes match, the object
// target already holds is written in place, so other holders of that pointer see the new values;
// otherwise target gets a new object and the old one stays unchanged for them.
template <class X, class CreateAs>
void CopyShared(std::shared_ptr<X>& target, const std::shared_ptr<X>& source) {
    if (!source) {
        target.reset();
        return;
    }
    using C = MadeAs<X, CreateAs>;
    if (target && typeid(*target) == typeid(*source)) {
        if constexpr (!std::is_same_v<C, X>) {
            if (typeid(*source) == typeid(C)) {
                CopyValue(static_cast<C&>(*target), static_cast<const C&>(*source));
                return;
            }
        }
        if (typeid(*source) == typeid(X)) {
            CopyValue(*target, *source);
            return;
        }
    }
    // Reached when target is empty or of another class, and also when both share a class that is
    // neither X nor C; CloneShared then throws before target is assigned.
    target = CloneShared<X, CreateAs>(*source);
}

template <class D, class CreateAs> bool SameSlot(const D& a, const D& b) {
    if constexpr (IsOptional<D>) {
        if (!a || !b) return !a && !b;
        // CreateAs is not passed on, so a shared pointer inside an optional or an array is handled
        // as its own class only.
        return SameSlot<typename D::value_type>(*a, *b);
    } else if constexpr (std::is_floating_point_v<D>) {
        // By bits, a NaN equals an identical NaN, while 0.0 and -0.0 differ; == would answer the
        // opposite in both cases.
        return std::memcmp(&a, &b, sizeof(D)) == 0;
    } else if constexpr (IsPlain<D> || std::is_same_v<D, std::string>) {
        return a == b;
    } else if constexpr (IsArray<D>) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameSlot<typename D::value_type>(a[i], b[i])) return false;
        return true;
    } else if constexpr (IsSharedPtr<D>) {
        return SameShared<typename D::element_type, CreateAs>(a, b);
    } else if constexpr (IsPatchable<D>) {
        return SameValue(a, b);
    } else {
        return a == b;
    }
}

template <class D, class CreateAs> void CopySlot(D& target, const D& source) {
    if constexpr (IsOptional<D>) {
        if (!source) {
            target.reset();
        } else {
            // An engaged optional keeps its value, so the copy below can reuse the objects inside
            // it; an empty one first needs a default value to copy into.
            if (!target) target.emplace();
            CopySlot<typename D::value_type>(*target, *source);
        }
    } else if constexpr (IsArray<D>) {
        target.Resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            CopySlot<typename D::value_type>(target[i], source[i]);
    } else if constexpr (IsSharedPtr<D>) {
        CopyShared<typename D::element_type, CreateAs>(target, source);
    } else if constexpr (IsPatchable<D>) {
        CopyValue(target, source);
    } else {
        target = source;
    }
}

template <class T> bool SameValue(const T& a, const T& b) {
    if constexpr (IsDictionary<T>) {
        using V = DictionaryValue<T>;
        using CreateAs = typename EntryCreateType<T>::type;
        const Dictionary<V>& x = a;
        const Dictionary<V>& y = b;
        // Equal sizes let the loop test only i against its end while j keeps step.
        if (x.size() != y.size()) return false;
        // Entries are paired by position: {a, b} and {b, a} differ even with equal values.
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->first != j->first || !SameSlot<V, CreateAs>(i->second, j->second)) return false;
        return true;
    } else if constexpr (IsList<T>) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameSlot<typename T::value_type>(a[i], b[i])) return false;
        return true;
    } else {
        static_assert(IsDescribedClass<T>);
        bool same = true;
        ForEachMember<T>([&](auto pointer) {
            using D = std::remove_cvref_t<decltype(a.*pointer)>;
            // The walk over the members cannot be left early, but once same is false the && skips
            // the remaining comparisons.
            same = same && SameSlot<D>(a.*pointer, b.*pointer);
        });
        return same;
    }
}

template <class T> void CopyValue(T& target, const T& source) {
    if constexpr (IsDictionary<T>) {
        using V = DictionaryValue<T>;
        using CreateAs = typename EntryCreateType<T>::type;
        Dictionary<V>& into = target;
        const Dictionary<V>& from = source;
        // The source's keys in its order; an entry the target already has keeps its object.
        Dictionary<V> result;
        for (const auto& [key, value] : from) {
            V kept{};
            // With target {a, b} and source {b, c}, b's value moves over and is updated in place,
            // c starts from an empty V, and a goes when the result replaces the map. Target and
            // source must be different maps, since this move would empty the very value about to
            // be copied.
            if (V* existing = into.Find(key)) kept = std::move(*existing);
            CopySlot<V, CreateAs>(kept, value);
            result.Set(key, std::move(kept));
        }
        into = std::move(result);
    } else if constexpr (IsList<T>) {
        // Elements that remain are copied into in place, surplus ones are dropped and added ones
        // start as default values.
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            CopySlot<typename T::value_type>(target[i], source[i]);
    } else {
        static_assert(IsDescribedClass<T>);
        ForEachMember<T>([&](auto pointer) {
            using D = std::remove_cvref_t<decltype(target.*pointer)>;
            // Members are copied one after the other, so an exception from a later one leaves the
            // earlier ones already changed.
            CopySlot<D>(target.*pointer, source.*pointer);
        });
    }
}

} // namespace StreamLibrary::detail
