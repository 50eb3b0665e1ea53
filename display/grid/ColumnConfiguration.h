// One column of a data grid: its header and cell prototypes (by registered name), widths, header key,
// the row field its cells bind to and the column name the row builders compute. Setters store a
// different value and raise their events; a change that needs the cells rebuilt also raises
// OnConfigChanged with the column as both arguments.
#pragma once

#include "display/grid/CellConfiguration.h"
#include "engine/core/Event.h"
#include "model/ColumnName.h"
#include "model/rows/CellHolder.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Korvane::Display {

class DataCell;
class HeaderCell;
class ColumnConfiguration;
using ColumnConfigurationPtr = std::shared_ptr<ColumnConfiguration>;
// (column id, column configuration): the id is the top-level column that built the cells.
using ColumnChangeEvent = engine::Event<ColumnConfiguration*, ColumnConfiguration*>;

class ColumnConfiguration {
public:
    static constexpr float DefaultWidth = 150;

    engine::Event<const std::string&> OnColumnNameKeyChanged;
    engine::Event<const std::string&> OnPropertyNameChanged;
    engine::Event<Timing::ColumnName> OnColumnNameChanged;
    engine::Event<float> OnMinimumWidthChanged;
    engine::Event<float> OnPreferredWidthChanged;
    engine::Event<float> OnWidthChanged;
    ColumnChangeEvent OnConfigChanged;

    ColumnConfiguration() = default;
    ColumnConfiguration(const ColumnConfiguration&) = delete;
    ColumnConfiguration& operator=(const ColumnConfiguration&) = delete;
    virtual ~ColumnConfiguration() = default;

    float MinimumWidth() const { return _minimumWidth; }
    float PreferredWidth() const { return _preferredWidth; }
    float Width() const { return _width; }
    const std::string& ColumnNameKey() const { return _columnNameKey; }
    const std::string& PropertyName() const { return _propertyName; }
    Timing::ColumnName ColumnName() const { return _columnName; }
    const std::shared_ptr<CellConfiguration>& Parameters() const { return _parameters; }
    const std::string& HeaderPrototype() const { return _headerPrototype; }
    const std::string& CellPrototype() const { return _cellPrototype; }

    // A header cell of the header prototype under `parent`, with this column's key, parameters, id and
    // widths; none (the object dropped) when the prototype makes no header cell.
    virtual HeaderCell* GetHeaderInstance(engine::GameObject& parent);
    // A data cell of the cell prototype under `parent` with this column's id and widths (and the
    // column's holder of the row `data`); none when the prototype makes no data cell.
    DataCell* GetCellInstance(engine::GameObject& parent);
    DataCell* GetCellInstance(const Timing::CellHolderPtr& data, engine::GameObject& parent);

    virtual const std::string& GetHeaderPrototype() const { return _headerPrototype; }
    virtual const std::string& GetCellPrototype() const { return _cellPrototype; }
    // The holder a cell of this column shows for a row holder; none when the row value has no
    // holder field of that name.
    virtual Timing::CellHolderPtr GetData(const Timing::CellHolderPtr& data) const;
    virtual const std::string& GetColumnNameKey() const { return _columnNameKey; }
    virtual const std::string& GetPropertyName() const { return _propertyName; }
    // The column whose widths and prototypes cells use: this one (a multi-column answers its child).
    virtual ColumnConfiguration* GetColumnConfiguration() { return this; }

    ColumnConfiguration& SetParameters(std::shared_ptr<CellConfiguration> value);
    ColumnConfiguration& SetHeaderPrototype(std::string value);
    ColumnConfiguration& SetCellPrototype(std::string value);
    ColumnConfiguration& SetColumnNameKey(std::string_view value);
    ColumnConfiguration& SetPropertyName(std::string_view value);
    ColumnConfiguration& SetColumnName(Timing::ColumnName value);
    ColumnConfiguration& SetMinimumWidth(float value);
    ColumnConfiguration& SetPreferredWidth(float value);
    ColumnConfiguration& SetWidth(float value);

    // The class's name, for log lines.
    virtual std::string ToString() const;

protected:
    void RaiseConfigChanged() { OnConfigChanged.Invoke(this, this); }

private:
    std::string _headerPrototype;
    std::string _cellPrototype;
    float _minimumWidth = DefaultWidth;
    float _preferredWidth = DefaultWidth;
    float _width = DefaultWidth;
    std::string _columnNameKey;
    std::string _propertyName;
    Timing::ColumnName _columnName = Timing::ColumnName::None;
    std::shared_ptr<CellConfiguration> _parameters;
};

// A column that binds one element, by index, of a list field.
class IndexedColumnConfiguration : public ColumnConfiguration {
public:
    engine::Event<ColumnConfiguration*, int> OnIndexChanged;

    int Index() const { return GetIndex(); }
    virtual int GetIndex() const { return _index; }
    // Stores a different index and dispatches it.
    virtual IndexedColumnConfiguration& SetIndex(int value);

protected:
    virtual void DispatchOnIndexChanged(int index) { OnIndexChanged.Invoke(this, index); }
    int StoredIndex() const { return _index; }

private:
    int _index = 0;
};

// An indexed column over a list holder (the row's stints): its cells show the element at Index.
class ArrayColumnConfiguration : public IndexedColumnConfiguration {
public:
    // A new mirror over the list holder per call; none without a list.
    Timing::CellHolderPtr GetData(const Timing::CellHolderPtr& data) const override;
};

} // namespace Korvane::Display
