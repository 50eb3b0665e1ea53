// One column's piece of a grid strip: it remembers the top-level column that built it (its id) and the
// column whose widths it takes, and sizes itself in its strip from that column's minimum and preferred
// widths (the strip shares its width in proportion to the preferred ones).
#pragma once

#include "display/grid/ColumnConfiguration.h"
#include "engine/canvas/LayoutElement.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Display {

class Cell : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    ColumnConfiguration* GetColumnConfiguration() const { return column_; }
    ColumnConfiguration* ColumnId() const { return columnId_; }
    // Another column: its width events move to it and the cell is invalidated.
    Cell& SetColumnConfiguration(ColumnConfiguration* value);
    Cell& SetColumnId(ColumnConfiguration* value) {
        columnId_ = value;
        return *this;
    }

protected:
    void AddListeners() override;
    void OnDestroy() override;
    virtual void HandleColumnConfigurationOnWidthChanged(float) { ApplyColumnWidths(); }
    // The strip's layout reads the column's widths from the cell's layout element.
    void ApplyColumnWidths();
    bool Listening() const { return isActiveAndEnabled(); }

private:
    ColumnConfiguration* column_ = nullptr;
    ColumnConfiguration* columnId_ = nullptr;
    engine::Ref<engine::LayoutElement> element_;
};

} // namespace Korvane::Display
