/*
 * Shows a column's localised name and feeds the header's laid-out width back to the column.
 * Setters only store a value and invalidate; the next CommitProperties passes the key and
 * alignment to the label, which localises the key in its own commit. Awake has to create the label
 * first, and later steps tolerate its absence. Each late update observes the cell's size, which is
 * how width changes are noticed.
 */
#include "display/grid/HeaderCell.h"

#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

#include <cmath>

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

HeaderLabel& HeaderLabel::SetKey(std::string value) {
    if (!Change(key_, std::move(value))) return *this;
    Invalidate();
    return *this;
}

std::string HeaderLabel::Shown() const {
    return text_.Get() ? text_.Get()->text() : std::string();
}

void HeaderLabel::SetAlignment(engine::TextAnchor alignment) {
    // Written only when different, as the cell calls this at each commit.
    if (auto* text = text_.Get(); text && text->alignment() != alignment) text->SetAlignment(alignment);
}

void HeaderLabel::Awake() {
    // The bundle and the text exist before the base class wakes, so its setup already finds both.
    resourceBundle_ = BUNDLE_NAME;
    text_ = engine::Ref<engine::Text>(&Built(gameObject()).Label("", "header", engine::TextAnchor::MiddleRight));
    UILocalisedComponent::Awake();
}

void HeaderLabel::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    // An empty key clears the text without asking for a localisation.
    if (auto* text = text_.Get()) text->SetText(key_.empty() ? std::string() : Localise(key_));
}

HeaderCell& HeaderCell::SetColumnNameKey(std::string value) {
    if (!Change(columnNameKey_, std::move(value))) return *this;
    Invalidate();
    return *this;
}

// A width of zero or less, as before the first layout, never reaches the column. With a preferred
// width of 120, an observed 120.4 is ignored and 121 is written. The base class receives the value
// in either case.
Quillory::Sprigo::UI::Component::IUIComponent& HeaderCell::SetObservedWidth(float value) {
    // Within half a unit is the same width: the strip's layout shares floats, which drift.
    if (auto* column = GetColumnConfiguration(); column && value > 0 && std::abs(column->PreferredWidth() - value) > 0.5f)
        column->SetPreferredWidth(value);
    return Cell::SetObservedWidth(value);
}

void HeaderCell::Awake() {
    Built root(gameObject());
    const float padding = root.theme().Size("cell.padding");
    // Half the cell padding on each side, so the text is inset by one full padding in total.
    Built text = root.Child("Text", Anchor::Fill, 0, {.left = padding / 2, .right = padding / 2});
    label_ = engine::Ref<HeaderLabel>(&text.Add<HeaderLabel>());
    Cell::Awake();
}

namespace {

// Over its column's texts: centred over positions and compounds, left over names and tyre badges, right
// over numbers.
engine::TextAnchor AlignmentOver(const ColumnConfiguration* column) {
    // Without a column the name is empty, matches neither list and ends at the right alignment.
    const std::string cell = column ? column->GetCellPrototype() : std::string();
    for (const char* centred : {"PositionCell", "StintCell", "TyreCell", "DrsCell"})
        if (cell == centred) return engine::TextAnchor::MiddleCenter;
    for (const char* left : {"DriverInfoCell", "InsightsDriverInfoCell", "ConstructorTeamInfoCell", "TyreHistoryCell",
                             "StintTotalCell"})
        if (cell == left) return engine::TextAnchor::MiddleLeft;
    return engine::TextAnchor::MiddleRight;
}

} // namespace

void HeaderCell::CommitProperties() {
    Cell::CommitProperties();
    if (auto* label = label_.Get()) {
        label->SetKey(columnNameKey_);
        // Chosen again at each commit, because the column's cell prototype can change, as it does
        // in a column that switches between children.
        label->SetAlignment(AlignmentOver(GetColumnConfiguration()));
    }
}

void HeaderCell::LateUpdate() {
    Cell::LateUpdate();
    UpdateObservedSize();
}

} // namespace Korvane::Display
