// A list data source with a selected index and a selected item kept in step: setting either brings the
// other along (an item that occurs twice selects its first position), and a new data source clears the
// selection. Main thread only.
#pragma once

#include "framework/values/ValueObject.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <vector>

namespace Quillory::Sprigo::UI::Component {

class DataController : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    using Item = std::shared_ptr<Common::Model::VO::ValueObject>;
    using DataSource = std::shared_ptr<const std::vector<Item>>;

    engine::Event<> OnDataSourceChanged;
    engine::Event<> OnSelectedIndexChanged;
    engine::Event<> OnSelectedItemChanged;

    virtual const DataSource& Datasource() const { return datasource_; }
    // Another list object raises OnDataSourceChanged and resets the selection.
    virtual void SetDatasource(DataSource value);
    virtual int SelectedIndex() const { return selectedIndex_; }
    // The item follows: the one at that position, none outside the list.
    virtual void SetSelectedIndex(int value);
    virtual const Item& SelectedItem() const { return selectedItem_; }
    // The index follows: the item's first position (by the items' equality), -1 when absent.
    virtual void SetSelectedItem(Item value);
    virtual void Reset();

protected:
    virtual void UpdateSelectedIndex();

    DataSource datasource_;
    int selectedIndex_ = -1;
    Item selectedItem_;
};

} // namespace Quillory::Sprigo::UI::Component
