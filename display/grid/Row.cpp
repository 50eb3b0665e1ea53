/*
 * Implements the rows of a grid: a base row that holds a data holder and a selection flag, a
 * driver row with background and selection layers, and a separator that only draws a line. Changes
 * to the data or the flag invalidate the row, and the next CommitProperties redraws it through the
 * virtual UpdateUI. Clicks on a driver row go through its button to ToggleIsSelected. Both derived
 * rows paint their strip through the image that Row::Awake sets up, so they touch it only after
 * calling it.
 */
#include "display/grid/Row.h"

#include "display/grid/DataCell.h"
#include "display/grid/RowFields.h"
#include "display/grid/TypedCells.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/cells/BackgroundVO.h"
#include "model/rows/DriverDataVO.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// ---- Row

void Row::Awake() {
    Built row(gameObject());
    row.Background("row.even");
    background_ = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    ColumnRowRenderer::Awake();
}

Row& Row::SetData(Timing::CellHolderPtr value) {
    // The same row object, not an equal one: listeners hang on the held object itself.
    if (value == data_) return *this;
    data_ = std::move(value);
    // A row that is not active and enabled only stores the holder here and binds nothing to it
    // yet.
    if (isActiveAndEnabled()) AddListeners();
    Invalidate();
    return *this;
}

// Listeners of the row are told first, then the cells inside it. Both already see the new flag,
// while the redraw waits for the next commit. Setting the same value again raises nothing.
Row& Row::SetIsSelected(bool value) {
    if (!Change(isSelected_, value)) return *this;
    OnIsSelectedChanged.Invoke(this);
    isSelectedChanged_.Invoke(value);
    Invalidate();
    return *this;
}

float Row::GetOrder() const {
    return data_ && data_->Value() ? data_->Value()->Order() : 0.0f;
}

void Row::AddListeners() {
    ColumnRowRenderer::AddListeners();
    // When the holder reports a change, the row is invalidated and redraws at its next commit.
    if (data_) Bind(data_, this, &Row::Invalidate);
}

void Row::CommitProperties() {
    ColumnRowRenderer::CommitProperties();
    UpdateUI();
}

void Row::OnDestroy() {
    // Lets go of the holder before the base class tears down.
    data_ = nullptr;
    ColumnRowRenderer::OnDestroy();
}

void Row::UpdateUI() {}

// ---- DataRow

bool DataRow::CanSelectDriver(const Quillory::Common::Model::VO::ValueObject* value) {
    // A null value or one of another type gives a null row, and so cannot be selected; the same
    // goes for a driver without a position.
    const auto* row = dynamic_cast<const Timing::DriverDataVO*>(value);
    const auto position = row ? row->Position() : nullptr;
    return position && position->IsOnTrack();
}

Timing::CellHolderPtr DataRow::GetBackgroundData(const Timing::CellHolderPtr& holder) {
    try {
        // A null holder has no background and is not an error; only an exception is logged, and it
        // also ends in null.
        return holder ? RowFields::Holder(holder->Value().get(), DATA_PROPERTY_NAME_BACKGROUND) : nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error("[DataRow] GetBackgroundData({0}) Error={1}", holder ? "holder" : "null", e.what());
        return nullptr;
    }
}

void DataRow::ToggleIsSelected() {
    // While the car is off track a click does nothing, in either direction.
    if (Data() && CanSelectDriver(Data()->Value().get())) Row::ToggleIsSelected();
}

Cell* DataRow::GetColumn(ColumnConfiguration& column, engine::GameObject& parent) {
    return column.GetCellInstance(Data(), parent);
}

void DataRow::Awake() {
    auto& button = gameObject().AddComponent<engine::Button>();
    // The button is there only for its clicks; the row's look comes from its own layers.
    button.transition = engine::Selectable::Transition::None;
    // Under the cells: the state's background, and the selected look over it.
    Built row(gameObject());
    backgroundCell_ = engine::Ref<BackgroundCell>(&row.Child("Background", Anchor::Fill).Add<BackgroundCell>());
    Built selection = row.Child("Selection", Anchor::Fill);
    selection.Background("row.selected");
    // Hidden until UpdateUI finds the row selected.
    selection.object().SetActive(false);
    selection_ = engine::Ref<engine::GameObject>(&selection.object());
    Row::Awake();
    // The strip's image has to catch pointer hits for the button to be clicked anywhere on the
    // row.
    if (auto* image = Background()) image->SetRaycastTarget(true);
}

void DataRow::AddListeners() {
    Row::AddListeners();
    if (auto* button = gameObject().GetComponent<engine::Button>())
        Bind(button->onClick, this, &DataRow::HandleButtonOnClick);
    // This is the data holder for the background cell, not the base row's image of the same name.
    // It is looked up whenever listeners are attached, so an active row that gets new data also
    // gets the matching background.
    background_ = GetBackgroundData(Data());
}

void DataRow::UpdateUI() {
    Row::UpdateUI();
    // A selected car that leaves the track can no longer be selected.
    if (IsSelected() && Data() && !CanSelectDriver(Data()->Value().get())) SetIsSelected(false);
    // Comes after the deselection above, so the selected look disappears in the same pass. That
    // deselection also invalidates the row, but the flag is then false and the step does not
    // repeat.
    if (auto* cell = backgroundCell_.Get()) cell->SetData(background_);
    if (auto* selection = selection_.Get()) selection->SetActive(IsSelected());
    // What shows where the row's state has no look: the parity of its place.
    if (auto* image = Background()) {
        const bool even = static_cast<int>(GetOrder()) % 2 != 0;
        // The theme is asked at each redraw, so the row picks up the theme current at that moment.
        image->SetColor(Quillory::Sprigo::UI::Look::Theme::Current().Colour(even ? "row.even" : "row.odd"));
    }
}

// ---- SeparatorRow

void SeparatorRow::Awake() {
    Row::Awake();
    Built row(gameObject());
    // One unit is left free at the top and bottom, where the strip's own colour shows.
    Built line = row.Child("Line", Anchor::Fill, 0, {.top = 1, .bottom = 1});
    line.Background(LineColour);
    // Replaces the row colour that Row::Awake put on the strip, so that the line stands on the
    // plain background. UpdateUI is empty for separators, so this colour is not repainted by a
    // redraw.
    if (auto* image = Background()) image->SetColor(row.theme().Colour("background"));
}

} // namespace Korvane::Display
