// A data grid's row strip: its holder, its selection flag (a click toggles it), and its cells built
// from the configuration for that holder. A driver row (DataRow) binds its cells to the holder's fields
// and its background cell to the row's "_background2" cell (the looks of the row's state and parity),
// with the selected look over it while selected; it can be selected only while the car is on track,
// and a selected car that leaves the track is deselected at its next render. A separator row
// (SeparatorRow) has no cells and draws its line.
#pragma once

#include "display/components/ISelectableRow.h"
#include "display/grid/ColumnRowRenderer.h"
#include "engine/canvas/Image.h"
#include "model/rows/CellHolder.h"

namespace Korvane::Display {

class Row : public ColumnRowRenderer, public ISelectableRow {
public:
    engine::Event<Row*> OnIsSelectedChanged;

    bool IsSelected() const override { return isSelected_; }
    // The same change for the cells inside the row.
    engine::Event<bool>& IsSelectedChanged() override { return isSelectedChanged_; }
    const Timing::CellHolderPtr& Data() const { return data_; }
    Row& SetData(Timing::CellHolderPtr value);
    Row& SetIsSelected(bool value);
    virtual void ToggleIsSelected() { SetIsSelected(!isSelected_); }
    void HandleButtonOnClick() { ToggleIsSelected(); }
    // The Order of the holder's value; 0 without one.
    float GetOrder() const override;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;
    Timing::CellHolderPtr RowData() const override { return data_; }
    virtual void UpdateUI();
    engine::Image* Background() const { return background_.Get(); }

private:
    Timing::CellHolderPtr data_;
    bool isSelected_ = false;
    engine::Event<bool> isSelectedChanged_;
    engine::Ref<engine::Image> background_;
};

class BackgroundCell;

class DataRow : public Row {
public:
    static constexpr const char* DATA_PROPERTY_NAME_BACKGROUND = "_background2";

    void ToggleIsSelected() override;
    // A driver row whose car is on track.
    static bool CanSelectDriver(const Quillory::Common::Model::VO::ValueObject* value);
    // The row value's background cell holder; none without one.
    static Timing::CellHolderPtr GetBackgroundData(const Timing::CellHolderPtr& holder);

protected:
    void Awake() override;
    void AddListeners() override;
    Cell* GetColumn(ColumnConfiguration& column, engine::GameObject& parent) override;
    void UpdateUI() override;

private:
    Timing::CellHolderPtr background_;
    engine::Ref<BackgroundCell> backgroundCell_;
    engine::Ref<engine::GameObject> selection_;
};

class SeparatorRow : public Row {
public:
    // The line's colour role.
    std::string LineColour = "line";

protected:
    void Awake() override;
    Cell* GetColumn(ColumnConfiguration&, engine::GameObject&) override { return nullptr; }
    void UpdateUI() override {}
};

} // namespace Korvane::Display
