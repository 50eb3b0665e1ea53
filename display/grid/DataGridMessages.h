// A tab's grid configuration became active; a segment cell laid out its segments at a new width.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "framework/messages/Message.h"

namespace Korvane::Display {

class ActiveDataGridMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ActiveDataGridMessage> InstanceOf() { return std::make_shared<ActiveDataGridMessage>(); }
    std::shared_ptr<ActiveDataGridMessage> SetConfiguration(DataGridConfigurationPtr value) {
        Configuration = std::move(value);
        return SharedFrom(this);
    }

    DataGridConfigurationPtr Configuration;
};

class CellWidthChangeMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CellWidthChangeMessage> InstanceOf() {
        return std::make_shared<CellWidthChangeMessage>();
    }
    std::shared_ptr<CellWidthChangeMessage> SetWidth(float value) {
        Width = value;
        return SharedFrom(this);
    }

    float Width = 0;
};

} // namespace Korvane::Display
