// The bindable holder every row cell sits in, and the row list of a page: holders of driver rows and
// separator rows, sorted by Order.
#pragma once

#include "framework/values/BindableObject.h"
#include "framework/values/ValueObject.h"

#include <memory>
#include <vector>

namespace Korvane::Timing {

using CellHolder =
    Quillory::Common::Model::VO::BindableObject<std::shared_ptr<Quillory::Common::Model::VO::ValueObject>>;
using CellHolderPtr = std::shared_ptr<CellHolder>;
using RowList = std::vector<CellHolderPtr>;
using RowListPtr = std::shared_ptr<RowList>;

} // namespace Korvane::Timing
