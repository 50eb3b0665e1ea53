// What every timing cell shares: the compare-store-raise step of its setters and the reuse step of
// GetInstance.
#pragma once

#include "feed/topics/DriverLine.h"
#include "feed/topics/DriverLineExtensions.h"
#include "framework/values/ValueObject.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Timing {

using Quillory::Common::Model::VO::ValueObject;
using ValueObjectPtr = std::shared_ptr<ValueObject>;

namespace cell_detail {

// Stores a different value and answers whether it changed; floats compare with "not equal", so a
// NaN always counts as a change.
template <class V> bool Store(V& field, const V& value) {
    if constexpr (std::is_floating_point_v<V>) {
        if (!(field != value)) return false;
    } else {
        if (field == value) return false;
    }
    field = value;
    return true;
}

inline bool Store(std::string& field, std::string_view value) {
    if (field == value) return false;
    field.assign(value);
    return true;
}

// `existing` when it already is a C (or derived), else a new C.
template <class C, class B> std::shared_ptr<C> Reuse(const std::shared_ptr<B>& existing) {
    if (auto same = std::dynamic_pointer_cast<C>(existing)) return same;
    return std::make_shared<C>();
}

inline bool IsEmpty(const std::string& text) {
    return text.empty();
}

inline bool KnockedOut(const StreamFeeds::DriverLine* line) {
    return StreamFeeds::DriverLineExtensions::GetIsKnockedOut(line);
}

} // namespace cell_detail

} // namespace Korvane::Timing
