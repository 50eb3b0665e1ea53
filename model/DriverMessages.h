// Messages of the driver selection and of the row list.
#pragma once

#include "framework/messages/Message.h"
#include "model/rows/CellHolder.h"

namespace Korvane::Timing {

using Quillory::Velloch::Framework::Messaging::Message;

// A tab's grid selected one row (or none).
class DriverSelectedMessage : public Message {
public:
    static std::shared_ptr<DriverSelectedMessage> InstanceOf() {
        return std::make_shared<DriverSelectedMessage>();
    }
    std::shared_ptr<DriverSelectedMessage> SetSelectedDriver(CellHolderPtr holder) {
        SelectedDriver = std::move(holder);
        return SharedFrom(this);
    }
    CellHolderPtr SelectedDriver;
};

// A tab's grid selection changed to these rows.
class DriversSelectedMessage : public Message {
public:
    static std::shared_ptr<DriversSelectedMessage> InstanceOf() {
        return std::make_shared<DriversSelectedMessage>();
    }
    std::shared_ptr<DriversSelectedMessage> SetSelectedDrivers(RowList list) {
        SelectedDrivers = std::move(list);
        return SharedFrom(this);
    }
    RowList SelectedDrivers;
};

// The selection before (Dirty) and after a change.
class DriverSelectionChangedMessage : public Message {
public:
    static std::shared_ptr<DriverSelectionChangedMessage> InstanceOf() {
        return std::make_shared<DriverSelectionChangedMessage>();
    }
    std::shared_ptr<DriverSelectionChangedMessage> SetSelectedDrivers(RowList list) {
        SelectedDrivers = std::move(list);
        return SharedFrom(this);
    }
    std::shared_ptr<DriverSelectionChangedMessage> SetDirty(bool dirty) {
        Dirty = dirty;
        return SharedFrom(this);
    }
    RowList SelectedDrivers;
    bool Dirty = false;
};

// Drop the row holding this value from the grid's selection.
class DriversDeSelectedMessage : public Message {
public:
    static std::shared_ptr<DriversDeSelectedMessage> InstanceOf() {
        return std::make_shared<DriversDeSelectedMessage>();
    }
    std::shared_ptr<DriversDeSelectedMessage>
    SetDriver(std::shared_ptr<Quillory::Common::Model::VO::ValueObject> row) {
        Driver = std::move(row);
        return SharedFrom(this);
    }
    std::shared_ptr<Quillory::Common::Model::VO::ValueObject> Driver;
};

} // namespace Korvane::Timing
