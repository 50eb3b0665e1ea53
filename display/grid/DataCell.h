// A cell of a data row: it binds one value holder of its row and re-renders (UpdateUI, at the end of the
// frame) whenever the holder changes. Typed cells read the holder's value as the type they show.
#pragma once

#include "display/grid/Cell.h"
#include "model/rows/CellHolder.h"

namespace Korvane::Display {

class DataCell : public Cell {
public:
    const Timing::CellHolderPtr& Data() const { return data_; }
    // Another holder: the change listener moves to it and the cell is invalidated.
    DataCell& SetData(Timing::CellHolderPtr value);

    // The text the cell shows; empty for a cell without text.
    virtual std::string Shown() const { return {}; }

    // The holder's value as V; none for no holder, no value or another type.
    template <class V> std::shared_ptr<V> ValueAs() const {
        return data_ ? std::dynamic_pointer_cast<V>(data_->Value()) : nullptr;
    }

protected:
    void AddListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;
    virtual void UpdateUI() = 0;
    virtual void HandleDataChanged() { Invalidate(); }

private:
    Timing::CellHolderPtr data_;
};

// A placeholder column: shows nothing.
class EmptyDataCell : public DataCell {
protected:
    void UpdateUI() override {}
};

} // namespace Korvane::Display
