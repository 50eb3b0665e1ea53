// The header strip of a grid: one header cell per shown column.
#pragma once

#include "display/grid/ColumnRowRenderer.h"
#include "display/grid/HeaderCell.h"

namespace Korvane::Display {

class DataGridHeader : public ColumnRowRenderer {
protected:
    void Awake() override;
    Cell* GetColumn(ColumnConfiguration& column, engine::GameObject& parent) override {
        return column.GetHeaderInstance(parent);
    }
};

} // namespace Korvane::Display
