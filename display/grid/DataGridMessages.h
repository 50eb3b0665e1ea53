// A tab's grid configuration became active; a segment cell laid out its segments at a new width.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane::Display {

class ActiveDataGridMessage : public Messaging::MessageOf<ActiveDataGridMessage> {
public:
    auto SetConfiguration(DataGridConfigurationPtr value) { return Set(Configuration, std::move(value)); }

    DataGridConfigurationPtr Configuration;
};

class CellWidthChangeMessage : public Messaging::MessageOf<CellWidthChangeMessage> {
public:
    auto SetWidth(float value) { return Set(Width, value); }

    float Width = 0;
};

} // namespace Korvane::Display
