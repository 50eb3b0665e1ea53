// The row prototype (by registered name) a grid uses for one class of row value.
#pragma once

#include "model/rows/CellHolder.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Korvane::Display {

class DataGridConfiguration;
class FilterContext;
class Row;

class RowConfiguration {
public:
    std::string RowPrototype;
    // The short class name of the row values it shows ("DriverDataVO", "KOSeparatorLineVO").
    std::string DataType;

    // A row of the prototype under `parent`, given its holder, the grid's filter context when it has
    // none, and then the grid's configuration (so its cells are built for the holder at once); none,
    // logged, when that fails.
    Row* GetRowInstance(const std::shared_ptr<DataGridConfiguration>& configuration, const Timing::CellHolderPtr& data,
                        engine::GameObject& parent, const std::shared_ptr<FilterContext>& filters = nullptr) const;

    BOOST_DESCRIBE_CLASS(RowConfiguration, (), (RowPrototype, DataType), (), ())
};

} // namespace Korvane::Display
