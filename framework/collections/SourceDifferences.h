// Change test and difference lists shared by the bindable list collections.
#pragma once

#include "framework/values/Equality.h"

#include <algorithm>
#include <vector>

namespace Quillory::Common::Model::Collections {

// Changed when the counts differ or at some position the elements are not the same object; equal
// but distinct objects at the same place count as a change.
template <class T> bool SourceChanged(const std::vector<T>& current, const std::vector<T>& next) {
    return current.size() != next.size() ||
           !std::equal(current.begin(), current.end(), next.begin(),
                       [](const T& a, const T& b) { return SameObject(a, b); });
}

// The elements of `a` missing from `b`, in `a`'s order with its duplicates: all of `a` when `b` is
// empty, else every present element of `a` that `b` does not contain.
template <class T> std::vector<T> MissingFrom(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.empty() || b.empty()) return a;
    std::vector<T> missing;
    for (const T& item : a)
        if (IsPresent(item) && !ContainsEqual(b, item)) missing.push_back(item);
    return missing;
}

// The present elements of `a` that `b` contains; none when either is empty.
template <class T> std::vector<T> FoundIn(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> found;
    if (a.empty() || b.empty()) return found;
    for (const T& item : a)
        if (IsPresent(item) && ContainsEqual(b, item)) found.push_back(item);
    return found;
}

// What replacing `previous` by `current` takes away, keeps and brings.
template <class T> struct SourceDifferences {
    std::vector<T> deletions;
    std::vector<T> existing;
    std::vector<T> additions;

    static SourceDifferences Between(const std::vector<T>& previous, const std::vector<T>& current) {
        return {MissingFrom(previous, current), FoundIn(previous, current), MissingFrom(current, previous)};
    }
};

} // namespace Quillory::Common::Model::Collections
