// Messages of the driver selection and of the row list.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "model/rows/CellHolder.h"

namespace Korvane::Timing {

using Messaging::Message;
using Messaging::MessageOf;

// A tab's grid selected one row (or none).
class DriverSelectedMessage : public MessageOf<DriverSelectedMessage> {
public:
    auto SetSelectedDriver(CellHolderPtr holder) { return Set(SelectedDriver, std::move(holder)); }
    CellHolderPtr SelectedDriver;
};

// A tab's grid selection changed to these rows.
class DriversSelectedMessage : public MessageOf<DriversSelectedMessage> {
public:
    auto SetSelectedDrivers(RowList list) { return Set(SelectedDrivers, std::move(list)); }
    RowList SelectedDrivers;
};

// The selection before (Dirty) and after a change.
class DriverSelectionChangedMessage : public MessageOf<DriverSelectionChangedMessage> {
public:
    auto SetSelectedDrivers(RowList list) { return Set(SelectedDrivers, std::move(list)); }
    auto SetDirty(bool dirty) { return Set(Dirty, dirty); }
    RowList SelectedDrivers;
    bool Dirty = false;
};

// Drop the row holding this value from the grid's selection.
class DriversDeSelectedMessage : public MessageOf<DriversDeSelectedMessage> {
public:
    auto SetDriver(std::shared_ptr<Quillory::Common::Model::VO::ValueObject> row) {
        return Set(Driver, std::move(row));
    }
    std::shared_ptr<Quillory::Common::Model::VO::ValueObject> Driver;
};

} // namespace Korvane::Timing
