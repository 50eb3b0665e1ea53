/*
 * Keeps child renderers in step with a list of value objects. SetDataSource compares the new list
 * with the stored one, removes the renderers of items that left, makes renderers for arrivals and
 * then sets the sibling order. Removals end in removeItemRenderer, which unlists, unsubscribes and
 * hides. Selection is an index into ItemRenderers; it goes out through UpdateRendererSelection and
 * comes in through HandleSelectedChanged, with updatingSelection_ breaking the loop between them.
 */
#include "ui/data/DataGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/layouts/Layout.h"
#include "ui/effects/EffectIn.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillory::Sprigo::UI::Component::Data {

namespace {

// The search is linear, so comparing two lists of 100 items can take 10,000 comparisons in each
// direction.
bool Contains(const DataGroup::DataSource* items, const DataGroup::ValueObjectPtr& item) {
    return items && std::find(items->begin(), items->end(), item) != items->end();
}

// The items of `from` that do not occur in `in`, by identity; none never takes part.
void Missing(const DataGroup::DataSource* from, const DataGroup::DataSource* in, DataGroup::DataSource& missing) {
    missing.clear();
    if (!from) return;
    for (const auto& item : *from)
        if (item && !Contains(in, item)) missing.push_back(item);
}

} // namespace

void DataGroup::SetDataSource(const DataSource* value) {
    // An empty list is not the same as none: it still counts as a source, and dataSource() then
    // returns it instead of null.
    if (!value && !hasDataSource_) return;
    // The buffers are the group's own and reused, so an update that changes nothing allocates nothing.
    previous_.swap(dataSource_);
    const DataSource* before = hasDataSource_ ? &previous_ : nullptr;
    // The scratch lists are moved into locals while in use, so a nested SetDataSource call from a
    // renderer callback cannot clear the lists being walked below.
    DataSource toDelete, toCreate;
    toDelete.swap(toDelete_);
    toCreate.swap(toCreate_);
    // With old items A, B and new items B, C, toDelete holds A and toCreate holds C, while B keeps
    // its renderer.
    Missing(before, value, toDelete);
    Missing(value, before, toCreate);
    // The stored source is updated before any renderer is touched, so callbacks that read
    // dataSource() see the new list.
    hasDataSource_ = value != nullptr;
    if (value) {
        dataSource_.assign(value->begin(), value->end());
    } else {
        dataSource_.clear();
    }
    previous_.clear();

    for (const auto& item : toDelete) {
        // Matches are gathered first because removeItemRenderer erases from ItemRenderers, which
        // would break the loop over it.
        std::vector<ItemRenderer*> showing;
        for (ItemRenderer* renderer : ItemRenderers)
            if (!renderer->IsSeparator() && renderer->Data() == item) showing.push_back(renderer);
        for (ItemRenderer* renderer : showing) removeItemRenderer(renderer);
        RemoveSeparatorsOf(item);
    }
    // One trailing separator at most: the one of the last set is replaced.
    RemoveSeparatorsOf(nullptr);

    ValueObjectPtr previousItem;
    for (const auto& item : toCreate) {
        AddSeparatorItemRenderer(previousItem ? Position::Middle : Position::Start, item);
        if (ItemRenderer* renderer = createItemRenderer(item)) {
            ItemRenderers.push_back(renderer);
            addChild(*renderer);
        }
        previousItem = item;
    }
    // Arrivals C and D get Start before C, Middle before D and End after D. Without arrivals the
    // position is Empty, even if older items still show. The null owner marks this separator as
    // the trailing one, which the next call replaces.
    AddSeparatorItemRenderer(previousItem ? Position::End : Position::Empty, previousItem, nullptr);
    toDelete.clear();
    toCreate.clear();
    toDelete_.swap(toDelete);
    toCreate_.swap(toCreate);
    updateChildren();
    UpdateBounds();
}

void DataGroup::RebuildItemRenders() {
    if (!hasDataSource_) return;
    // A copy is needed because dataSource_ is cleared below and SetDataSource swaps it away before
    // reading its argument.
    const DataSource items = dataSource_;
    DestroyItemRenderersFor(items);
    // With the old source forgotten, SetDataSource treats each non-null item as an arrival.
    dataSource_.clear();
    hasDataSource_ = false;
    SetDataSource(&items);
}

void DataGroup::SetSeparatorItemRendererFunction(std::nullptr_t) {
    SeparatorItemRendererFunction = nullptr;
    for (ItemRenderer* renderer : std::vector<ItemRenderer*>(ItemRenderers))
        if (renderer->IsSeparator()) removeItemRenderer(renderer);
}

void DataGroup::SetSelectedIndex(int index) {
    if (!Change(selectedIndex_, index)) return;
    UpdateRendererSelection();
}

DataGroup::ItemRenderer* DataGroup::SelectedItemRenderer() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(ItemRenderers.size())) return nullptr;
    return ItemRenderers[selectedIndex_];
}

// A renderer that is not listed gives index -1, yet the event carries the argument as given. The
// event is raised even when the index stays the same.
void DataGroup::SetSelectedItemRenderer(ItemRenderer* renderer) {
    auto found = std::find(ItemRenderers.begin(), ItemRenderers.end(), renderer);
    SetSelectedIndex(renderer && found != ItemRenderers.end() ? static_cast<int>(found - ItemRenderers.begin()) : -1);
    OnItemSelected.Invoke(renderer);
}

DataGroup::ValueObjectPtr DataGroup::SelectedItem() const {
    ItemRenderer* renderer = SelectedItemRenderer();
    return renderer ? renderer->Data() : nullptr;
}

// Unlike Select, this raises no OnItemSelected, and a null item clears the selection instead of
// being ignored.
void DataGroup::SetSelectedItem(const ValueObjectPtr& item) {
    SetSelectedIndex(GetIndexOfRendererDisplayingItem(item));
}

void DataGroup::Select(const ValueObjectPtr& item) {
    if (item) SetSelectedItemRenderer(GetItemRendererDisplayingItem(item));
}

DataGroup::ItemRenderer* DataGroup::GetItemRendererDisplayingItem(const ValueObjectPtr& item) const {
    const int index = GetIndexOfRendererDisplayingItem(item);
    return index < 0 ? nullptr : ItemRenderers[index];
}

// A null item matches nothing, so renderers without data are not found by it. Separators are not
// found by an item either, as they carry their own data object.
int DataGroup::GetIndexOfRendererDisplayingItem(const ValueObjectPtr& item) const {
    for (std::size_t i = 0; i < ItemRenderers.size(); ++i)
        if (item && ItemRenderers[i]->Data() == item) return static_cast<int>(i);
    return -1;
}

// Takes the last sibling whether or not it is listed, so the result can be a separator or a
// renderer still hiding.
DataGroup::ItemRenderer* DataGroup::GetTopItemRenderer() const {
    const int count = gameObject().childCount();
    return count ? gameObject().GetChild(count - 1)->GetComponent<ItemRenderer>() : nullptr;
}

void DataGroup::DestroyItemRenderersFor(const DataSource& items) {
    for (const auto& item : items) {
        auto found = std::find_if(ItemRenderers.begin(), ItemRenderers.end(), [&](ItemRenderer* renderer) {
            return !renderer->IsSeparator() && renderer->Data() == item;
        });
        if (found != ItemRenderers.end()) removeItemRenderer(*found);
    }
}

void DataGroup::removeItemRenderers() {
    std::vector<ItemRenderer*> all = ItemRenderers;
    // Children may carry renderers that ItemRenderers does not list; these are removed too, unless
    // they are already on their way out.
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (auto* renderer = gameObject().GetChild(i)->GetComponent<ItemRenderer>())
            if (std::find(all.begin(), all.end(), renderer) == all.end() && !renderer->DestroyAfterHiding)
                all.push_back(renderer);
    for (ItemRenderer* renderer : all) removeItemRenderer(renderer);
}

void DataGroup::removeItemRenderer(ItemRenderer* renderer) {
    if (!renderer) return;
    auto found = std::find(ItemRenderers.begin(), ItemRenderers.end(), renderer);
    if (found != ItemRenderers.end()) ItemRenderers.erase(found);
    std::erase_if(separatorOwners_, [&](const auto& entry) { return entry.first == renderer; });
    // Unsubscribing comes before the renderer is emptied and hidden, so events it raises meanwhile
    // do not reach the selection or close handlers.
    Unsubscribe(*renderer);
    renderer->SetData(nullptr);
    renderer->HideAndDestroy();
    updateLayouts();
}

void DataGroup::removeItemRenderer(ItemRenderer* renderer, bool dispatchEventWhenLastRendererRemoved) {
    removeItemRenderer(renderer);
    if (!dispatchEventWhenLastRendererRemoved) return;
    // A renderer still hiding is on its way out.
    for (int i = 0; i < gameObject().childCount(); ++i) {
        auto* child = gameObject().GetChild(i)->GetComponent<ItemRenderer>();
        // A child that is not a hiding renderer holds the event back, be it a separator still
        // showing or an object without a renderer.
        if (!child || !child->DestroyAfterHiding) return;
    }
    OnContainerEmpty.Invoke();
}

// A missing list on either side counts as changed, even when both are missing. Otherwise the same
// items in another order also count.
bool DataGroup::DataSourceChanged(const DataSource* previous, const DataSource* current) {
    return !previous || !current || *previous != *current;
}

void DataGroup::CollectComponents() {
    UIComponent::CollectComponents();
    Layouts.clear();
    for (auto* layout : gameObject().GetComponents<Layouts::Layout>())
        Layouts.emplace_back(layout);
}

void DataGroup::SetLayout(Layouts::LayoutType value) {
    layout_ = value;
    updateLayouts();
}

Layouts::Layout* DataGroup::SearchLayoutsForType(Layouts::LayoutType type) const {
    for (const auto& each : Layouts)
        if (auto* layout = each.Get(); layout && layout->LayoutType == type) return layout;
    return nullptr;
}

Layouts::Layout* DataGroup::CurrentLayout() const {
    return SearchLayoutsForType(layout_);
}

void DataGroup::updateLayouts() {
    ToggleLayoutsEnabled();
    ApplyCurrentLayout();
}

void DataGroup::ToggleLayoutsEnabled() {
    for (const auto& each : Layouts)
        if (auto* layout = each.Get()) layout->SetEnabled(layout->LayoutType == layout_);
}

void DataGroup::ApplyCurrentLayout() {
    if (auto* layout = CurrentLayout()) layout->ApplyLayout();
}

void DataGroup::createItemRenderers() {
    if (!hasDataSource_) return;
    // This only empties the list and destroys no child, so earlier renderers have to be removed
    // before the call.
    ItemRenderers.clear();
    for (const auto& item : dataSource_) {
        if (ItemRenderer* renderer = createItemRenderer(item)) {
            ItemRenderers.push_back(renderer);
            addChild(*renderer);
            ApplyCurrentLayout();
        }
    }
}

// Separators are placed after the items, so the item moves do not shift them again.
void DataGroup::updateChildren() {
    SortItemRenderers();
    SortSeparatorItemRenderers();
}

void DataGroup::SortItemRenderers() {
    for (const auto& item : dataSource_) {
        if (!item) continue;
        auto found = std::find_if(ItemRenderers.begin(), ItemRenderers.end(), [&](ItemRenderer* renderer) {
            return !renderer->IsSeparator() && renderer->Data() == item;
        });
        // Order is used directly as the sibling index with its fraction dropped: 2.9 goes to index
        // 2.
        if (found != ItemRenderers.end()) (*found)->gameObject().SetSiblingIndex(static_cast<int>(std::trunc(item->Order())));
    }
}

// Spreads the separators over every second sibling place, sorted by Order. The k-th goes to 2k
// once an order that truncates to 0 has been met, else to 2k + 1: orders 0, 1, 2 give places 0, 2,
// 4, and orders 1, 2, 3 give 1, 3, 5.
void DataGroup::SortSeparatorItemRenderers() {
    std::vector<ItemRenderer*> separators;
    for (ItemRenderer* renderer : ItemRenderers)
        if (renderer->IsSeparator()) separators.push_back(renderer);
    auto order = [](ItemRenderer* renderer) { return renderer->Data() ? renderer->Data()->Order() : 0.0f; };
    std::stable_sort(separators.begin(), separators.end(), [&](auto* a, auto* b) { return order(a) < order(b); });
    bool sawZero = false;
    for (std::size_t k = 0; k < separators.size(); ++k) {
        ItemRenderer* separator = separators[k];
        // A separator without data sorts as order 0 and is not moved, but it uses up a k: a
        // following one of order 1 goes to 2 * 1 + 1 = 3.
        if (!separator->Data()) continue;
        const float value = separator->Data()->Order();
        if (std::isfinite(value) && std::trunc(value) == 0) sawZero = true;
        separator->gameObject().SetSiblingIndex(static_cast<int>(2 * k + (sawZero ? 0 : 1)));
    }
}

void DataGroup::UpdateRendererSelection() {
    // The renderers' own selection events do not come back here.
    ItemRenderer* selected = SelectedItemRenderer();
    // The former value is restored rather than false, so a nested update does not lift the guard
    // while an outer one is still looping.
    const bool wasUpdating = std::exchange(updatingSelection_, true);
    for (ItemRenderer* renderer : std::vector<ItemRenderer*>(ItemRenderers)) renderer->SetSelected(renderer == selected);
    updatingSelection_ = wasUpdating;
}

DataGroup::ItemRenderer* DataGroup::createItemRenderer(const ValueObjectPtr& item) {
    if (!item) return nullptr;
    ItemRenderer* renderer = Make(ItemRendererFunction(item));
    if (!renderer) return nullptr;
    // Data is set before subscribing, so events raised by the assignment do not reach the group.
    renderer->SetData(item);
    Subscribe(*renderer);
    return renderer;
}

DataGroup::ItemRenderer* DataGroup::createSeparatorItemRenderer(Position pos, const ValueObjectPtr& item) {
    if (!SeparatorItemRendererFunction) return nullptr;
    ItemRenderer* separator = Make(SeparatorItemRendererFunction(pos, item));
    if (!separator) return nullptr;
    if (item) {
        // The separator gets its own data object with only the item's Order copied; which item it
        // belongs to is kept in separatorOwners_.
        auto data = std::make_shared<ItemRenderers::SeparatorVO>();
        data->SetOrder(item->Order());
        separator->SetData(std::move(data));
    }
    return separator;
}

// Staggers the show effects by child position. Make has already parented the renderer, so the
// count includes it: the first child's delay becomes 0, and a delay of 0.1 on the fourth becomes
// 0.3.
void DataGroup::addChild(ItemRenderer& renderer) {
    const int index = gameObject().childCount() - 1;
    for (auto& effect : renderer.ShowEffects)
        if (effect) effect->StartDelay *= static_cast<float>(index);
}

bool DataGroup::AddSeparatorItemRenderer(Position pos, const ValueObjectPtr& item, const ValueObjectPtr& owner) {
    ItemRenderer* separator = createSeparatorItemRenderer(pos, item);
    if (!separator) return false;
    ItemRenderers.push_back(separator);
    separatorOwners_.emplace_back(separator, owner);
    addChild(*separator);
    return true;
}

bool DataGroup::AddSeparatorItemRenderer(Position pos, const ValueObjectPtr& item) {
    return AddSeparatorItemRenderer(pos, item, pos == Position::End || pos == Position::Empty ? nullptr : item);
}

void DataGroup::RemoveSeparatorsOf(const ValueObjectPtr& owner) {
    // Collected first because removeItemRenderer erases from separatorOwners_.
    std::vector<ItemRenderer*> leaving;
    for (const auto& [separator, item] : separatorOwners_)
        if (item == owner) leaving.push_back(separator);
    for (ItemRenderer* separator : leaving) removeItemRenderer(separator);
}

// Null means no renderer: the name is empty, nothing was instantiated, or the object carries no
// renderer and is destroyed again.
DataGroup::ItemRenderer* DataGroup::Make(const std::string& prototype) {
    if (prototype.empty()) return nullptr;
    engine::GameObject* made = Authoring::PrototypeRegistry::Instantiate(prototype, &gameObject());
    if (!made) return nullptr;
    auto* renderer = made->GetComponent<ItemRenderer>();
    if (!renderer) {
        engine::Log::Error(*this, "Prototype \"{0}\" carries no item renderer", prototype);
        engine::Object::Destroy(made);
    }
    return renderer;
}

void DataGroup::Subscribe(ItemRenderer& renderer) {
    renderer.OnSelectedChanged.AddListener(this, &DataGroup::HandleSelectedChanged);
    renderer.OnItemRendererClose.AddListener(this, &DataGroup::HandleItemRendererClose);
}

void DataGroup::Unsubscribe(ItemRenderer& renderer) {
    renderer.OnSelectedChanged.RemoveListener(this, &DataGroup::HandleSelectedChanged);
    renderer.OnItemRendererClose.RemoveListener(this, &DataGroup::HandleItemRendererClose);
}

void DataGroup::HandleSelectedChanged(ItemRenderer& renderer) {
    // A deselection on any renderer clears the whole selection.
    if (updatingSelection_) return;
    SetSelectedItemRenderer(renderer.Selected() ? &renderer : nullptr);
}

// The closed item stays in dataSource_, so a later source that still lists it makes no new
// renderer, while RebuildItemRenders does.
void DataGroup::HandleItemRendererClose(ItemRenderer& renderer) {
    removeItemRenderer(&renderer, true);
}

} // namespace Quillory::Sprigo::UI::Component::Data
