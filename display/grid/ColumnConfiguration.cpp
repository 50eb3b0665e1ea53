/*
 * Turns a column's settings into header and data cells and picks the field of a row that a cell
 * shows. Both cell makers instantiate a prototype, then set the column id and the column whose
 * widths apply; the data overload binds the value last, on a cell that already knows its column.
 * The setters store a setting and, for most of them, raise an event when it really changed.
 */
#include "display/grid/ColumnConfiguration.h"

#include "display/grid/DataCell.h"
#include "display/grid/HeaderCell.h"
#include "display/grid/RowFields.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/utils/TypeName.h"
#include "framework/values/ArrayBindableObject.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane::Display {

using Quillory::Common::Model::Change;

namespace {

// The component T of a new instance of the prototype under parent; none, the object dropped, otherwise.
template <class T> T* Instantiate(const std::string& prototype, engine::GameObject& parent) {
    engine::GameObject* made = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(prototype, &parent);
    if (!made) return nullptr;
    if (T* found = made->GetComponent<T>()) return found;
    // Switched off and detached before being destroyed, so the parent is not left with a stray
    // child even if the destruction takes effect later.
    made->SetActive(false);
    made->SetParent(nullptr);
    engine::Object::Destroy(made);
    return nullptr;
}

} // namespace

HeaderCell* ColumnConfiguration::GetHeaderInstance(engine::GameObject& parent) {
    // An exception while the cell is made or set up gives the same answer as a missing prototype:
    // null. Callers have one case to handle.
    try {
        auto* cell = Instantiate<HeaderCell>(GetHeaderPrototype(), parent);
        if (!cell) return nullptr;
        cell->SetColumnNameKey(GetColumnNameKey());
        // Parameters that are not a HeaderCellConfiguration reach the header as null.
        cell->SetParameterConfiguration(std::dynamic_pointer_cast<HeaderCellConfiguration>(_parameters));
        // The id is this column itself, while the widths come from GetColumnConfiguration(), so
        // the two may differ.
        cell->SetColumnId(this);
        cell->SetColumnConfiguration(GetColumnConfiguration());
        return cell;
    } catch (const std::exception&) {
        return nullptr;
    }
}

DataCell* ColumnConfiguration::GetCellInstance(engine::GameObject& parent) {
    try {
        auto* cell = Instantiate<DataCell>(GetCellPrototype(), parent);
        if (!cell) return nullptr;
        cell->SetColumnId(this);
        cell->SetColumnConfiguration(GetColumnConfiguration());
        return cell;
    } catch (const std::exception&) {
        return nullptr;
    }
}

DataCell* ColumnConfiguration::GetCellInstance(const Timing::CellHolderPtr& data, engine::GameObject& parent) {
    DataCell* cell = GetCellInstance(parent);
    if (cell) cell->SetData(GetData(data));
    return cell;
}

Timing::CellHolderPtr ColumnConfiguration::GetData(const Timing::CellHolderPtr& data) const {
    // A null holder ends here, but a holder with an empty value goes on to RowFields::Holder as a
    // null row.
    if (!data) return nullptr;
    return RowFields::Holder(data->Value().get(), GetPropertyName());
}

ColumnConfiguration& ColumnConfiguration::SetParameters(std::shared_ptr<CellConfiguration> value) {
    // Parameters and prototypes raise no event; they are read when a cell is made, so existing
    // cells keep what they had.
    _parameters = std::move(value);
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetHeaderPrototype(std::string value) {
    _headerPrototype = std::move(value);
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetCellPrototype(std::string value) {
    _cellPrototype = std::move(value);
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetColumnNameKey(std::string_view value) {
    // An equal value returns early and raises nothing. On a change the setting's own event comes
    // before the general one.
    if (!Change(_columnNameKey, value, OnColumnNameKeyChanged)) return *this;
    RaiseConfigChanged();
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetPropertyName(std::string_view value) {
    if (!Change(_propertyName, value, OnPropertyNameChanged)) return *this;
    RaiseConfigChanged();
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetColumnName(Timing::ColumnName value) {
    if (!Change(_columnName, value, OnColumnNameChanged)) return *this;
    RaiseConfigChanged();
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetMinimumWidth(float value) {
    if (!Change(_minimumWidth, value, OnMinimumWidthChanged)) return *this;
    RaiseConfigChanged();
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetPreferredWidth(float value) {
    // Widths skip RaiseConfigChanged: cells listen to the two width events directly and adjust
    // themselves.
    Change(_preferredWidth, value, OnPreferredWidthChanged);
    return *this;
}

ColumnConfiguration& ColumnConfiguration::SetWidth(float value) {
    Change(_width, value, OnWidthChanged);
    return *this;
}

std::string ColumnConfiguration::ToString() const {
    return Velloch::Util::TypeNameOf(*this);
}

IndexedColumnConfiguration& IndexedColumnConfiguration::SetIndex(int value) {
    if (Change(_index, value)) DispatchOnIndexChanged(value);
    return *this;
}

Timing::CellHolderPtr ArrayColumnConfiguration::GetData(const Timing::CellHolderPtr& data) const {
    if (!data) return nullptr;
    auto list = RowFields::ListHolderOf(data->Value().get(), GetPropertyName());
    // A row without the list, or with the list not yet set, gives no holder.
    if (!list || !list->Value()) return nullptr;
    // The element holder takes the list's holder, not a copied element, and the index as it is
    // now; a later SetIndex does not reach holders already handed out.
    return std::make_shared<Quillory::Common::Model::VO::ArrayBindableObject<RowFields::CellElement>>(
        std::move(list), GetIndex());
}

} // namespace Korvane::Display
