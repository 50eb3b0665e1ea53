// One item renderer per value object of the data source. A new data source is compared with the old
// by object identity: renderers of items that left hide and are destroyed, renderers are made only for
// items that arrived, and every other renderer stays alive with its state. Optional separators are
// made with each batch of new items (before, between and after them), and leave when separators are
// set to none or by removeItemRenderers(). Children are then ordered by the items' Order. The group
// keeps one selection by index into ItemRenderers (separators counted). Main thread only.
#pragma once

#include "ui/component/UIComponent.h"
#include "ui/data/ItemRenderer.h"
#include "ui/data/layouts/LayoutType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quillory::Sprigo::UI::Component::Data {

namespace Layouts {
class Layout;
}

class DataGroup : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    using ItemRenderer = ItemRenderers::ItemRenderer;
    using ValueObjectPtr = ItemRenderers::ValueObjectPtr;
    using DataSource = std::vector<ValueObjectPtr>;
    enum class Position { None = 0, Empty = 1, Start = 2, Middle = 4, End = 8 };

    // The registered prototype name of an item's renderer; empty for none.
    std::function<std::string(const ValueObjectPtr& item)> ItemRendererFunction;
    // The prototype name of the separator at a position; empty for none there. Unset: no separators.
    std::function<std::string(Position pos, const ValueObjectPtr& item)> SeparatorItemRendererFunction;
    engine::Event<ItemRenderer*> OnItemSelected;
    engine::Event<> OnContainerEmpty;
    // Every live renderer, items and separators, in the order they were made.
    std::vector<ItemRenderer*> ItemRenderers;

    const DataSource* dataSource() const { return hasDataSource_ ? &dataSource_ : nullptr; }
    virtual void SetDataSource(const DataSource* value);
    void SetDataSource(const DataSource& value) { SetDataSource(&value); }
    void RebuildItemRenders();
    // Removes every separator and leaves no separators until the function is set again.
    void SetSeparatorItemRendererFunction(std::nullptr_t);

    int SelectedIndex() const { return selectedIndex_; }
    virtual void SetSelectedIndex(int index);
    ItemRenderer* SelectedItemRenderer() const;
    void SetSelectedItemRenderer(ItemRenderer* renderer);
    ValueObjectPtr SelectedItem() const;
    virtual void SetSelectedItem(const ValueObjectPtr& item);
    void Select(const ValueObjectPtr& item);

    ItemRenderer* GetItemRendererDisplayingItem(const ValueObjectPtr& item) const;
    int GetIndexOfRendererDisplayingItem(const ValueObjectPtr& item) const;
    ItemRenderer* GetTopItemRenderer() const;

    void DestroyItemRenderersFor(const DataSource& items);
    void removeItemRenderers();
    void removeItemRenderer(ItemRenderer* renderer);
    void removeItemRenderer(ItemRenderer* renderer, bool dispatchEventWhenLastRendererRemoved);

    static bool DataSourceChanged(const DataSource* previous, const DataSource* current);

    // Group layouts: every one on the group's object; the one of the current type is enabled and
    // applied after every removal and after createItemRenderers.
    std::vector<engine::Ref<Layouts::Layout>> Layouts;
    Layouts::LayoutType GetLayoutType() const { return layout_; }
    void SetLayout(Layouts::LayoutType value);
    Layouts::Layout* CurrentLayout() const;
    Layouts::Layout* SearchLayoutsForType(Layouts::LayoutType type) const;
    void updateLayouts();
    void ToggleLayoutsEnabled();
    void ApplyCurrentLayout();
    // Makes a renderer for every item again, in order, each placed by the current layout.
    virtual void createItemRenderers();

protected:
    void CollectComponents() override;
    virtual void updateChildren();
    virtual void SortItemRenderers();
    virtual void SortSeparatorItemRenderers();
    virtual void UpdateRendererSelection();
    virtual ItemRenderer* createItemRenderer(const ValueObjectPtr& item);
    virtual ItemRenderer* createSeparatorItemRenderer(Position pos, const ValueObjectPtr& item);
    virtual void UpdateBounds() {}
    void addChild(ItemRenderer& renderer);

private:
    bool AddSeparatorItemRenderer(Position pos, const ValueObjectPtr& item);
    bool AddSeparatorItemRenderer(Position pos, const ValueObjectPtr& item, const ValueObjectPtr& owner);
    // Removes the separators made before that item (none: the trailing one).
    void RemoveSeparatorsOf(const ValueObjectPtr& owner);
    ItemRenderer* Make(const std::string& prototype);
    void Subscribe(ItemRenderer& renderer);
    void Unsubscribe(ItemRenderer& renderer);
    void HandleSelectedChanged(ItemRenderer& renderer);
    void HandleItemRendererClose(ItemRenderer& renderer);

    DataSource dataSource_;
    DataSource previous_, toDelete_, toCreate_; // scratch of SetDataSource, kept for their capacity
    bool hasDataSource_ = false;
    int selectedIndex_ = -1;
    Layouts::LayoutType layout_ = Layouts::LayoutType::Grid;
    bool updatingSelection_ = false;
    // Each separator with the item it stands before (none for the trailing one).
    std::vector<std::pair<ItemRenderer*, ValueObjectPtr>> separatorOwners_;
};

} // namespace Quillory::Sprigo::UI::Component::Data
