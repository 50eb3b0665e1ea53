// A column that switches between child columns by its index: cells and the header take the current
// child's prototype, key, field and widths; an index change rebuilds the column's cells.
#pragma once

#include "display/grid/ColumnConfiguration.h"

#include <vector>

namespace Korvane::Display {

class MultiColumnConfiguration : public IndexedColumnConfiguration {
public:
    std::vector<ColumnConfigurationPtr> Columns;

    // The stored index modulo the number of children (the stored index without children).
    int GetIndex() const override;
    // The current child; none when there is no such child.
    ColumnConfiguration* CurrentColumn() const;

    ColumnConfiguration* GetColumnConfiguration() override;
    const std::string& GetColumnNameKey() const override;
    const std::string& GetPropertyName() const override;
    const std::string& GetCellPrototype() const override { return GetCellPrototype(GetIndex()); }
    virtual const std::string& GetCellPrototype(int index) const;

protected:
    void DispatchOnIndexChanged(int) override { RaiseConfigChanged(); }
};

} // namespace Korvane::Display
