// The configuration of the grid of the tab that became active; the row builders have it injected.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"

namespace Korvane::Display {

class DataGridModel : public Framework::Model {
public:
    DataGridConfigurationPtr ActiveDataGridConfiguration;

    DataGridModel& SetActiveDataGridConfiguration(DataGridConfigurationPtr value) {
        ActiveDataGridConfiguration = std::move(value);
        return *this;
    }
};

} // namespace Korvane::Display
