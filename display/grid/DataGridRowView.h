// One car's line of the Laps grid: position, team colour bar, driver label, laps, gap, interval, last
// and best lap. Texts come from the row's cells; the view re-binds when shown another row.
#pragma once

#include "model/rows/DriverDataVO.h"
#include "ui/UI.h"

#include <array>

namespace Korvane::Display {

class DataGridRowView : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    enum Column { Position, Driver, Laps, Gap, Interval, LastLap, BestLap, ColumnCount };

    void Show(std::shared_ptr<Timing::DriverDataVO> row, int index);
    // The text shown in a column, for tests and the inspector.
    std::string CellText(Column column) const;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    std::shared_ptr<Timing::DriverDataVO> row_;
    int index_ = 0;
    engine::Ref<engine::Image> teamBar_;
    engine::Ref<engine::Image> background_;
    std::array<engine::Ref<engine::Text>, ColumnCount> cells_;
};

} // namespace Korvane::Display
