// What every timing cell shares: the value-object bases and the feed's small tests on a line.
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
using Quillory::Common::Model::VO::ValueObjectOf;
using ValueObjectPtr = std::shared_ptr<ValueObject>;

namespace cell_detail {

inline bool IsEmpty(const std::string& text) {
    return text.empty();
}

inline bool KnockedOut(const StreamFeeds::DriverLine* line) {
    return StreamFeeds::DriverLineExtensions::GetIsKnockedOut(line);
}

} // namespace cell_detail

} // namespace Korvane::Timing
