// The registry of active columns: each view registers the columns it shows under a handle of its own;
// a column is active while some registered list holds it.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "model/ColumnName.h"
#include "model/SessionConstants.h"

#include <bitset>
#include <span>
#include <vector>

namespace Korvane::Timing {

struct SpeedTrapConstants {
    static constexpr const char* SPEED_TRAP = "ST";
};

class UIDataModel : public Framework::Model {
public:
    // Records the columns under the handle and activates them. A handle registered already has its
    // list replaced: a view that is shown again registers again.
    void RegisterActiveColumns(const void* handle, std::span<const ColumnName> columns);
    void RegisterActiveColumns(const void* handle, std::initializer_list<ColumnName> columns) {
        RegisterActiveColumns(handle, std::span<const ColumnName>(columns.begin(), columns.size()));
    }
    // Drops the handle's entry (if any) and rebuilds the active set from the others.
    void UnregisterActiveColumns(const void* handle);
    bool IsActiveColumn(ColumnName column) const;

private:
    struct Entry {
        const void* handle;
        std::vector<ColumnName> columns;
    };
    std::vector<Entry> _registeredColumns;
    std::bitset<ColumnCount> _activeColumns;
};

} // namespace Korvane::Timing
