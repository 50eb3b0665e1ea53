/*
 * Keeps two drivers' renderers and the element between them in the right sibling order, and
 * decides when a rebuild request really rebuilds. The groups find their interval and placeholder
 * parts among their children, and SortItemRenderers numbers whichever parts are present. The
 * telemetry placeholder works apart from this: its button sends a message that returns battle mode
 * to the default state.
 */
#include "display/panels/TwoDriverDataGroups.h"

#include "display/panels/BattleModeStateChangeMessage.h"
#include "display/panels/DriverRenderers.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

namespace {

using Quillory::Sprigo::UI::Component::Data::DataGroup;

// The renderers of the first and second items (none where missing).
std::pair<DataGroup::ItemRenderer*, DataGroup::ItemRenderer*> FirstTwo(const DataGroup& group) {
    // A single item gives a null second renderer, and an item without a renderer may leave either
    // side null, so callers check both.
    const auto* items = group.dataSource();
    if (!items || items->empty()) return {nullptr, nullptr};
    auto* first = group.GetItemRendererDisplayingItem((*items)[0]);
    auto* second = items->size() > 1 ? group.GetItemRendererDisplayingItem((*items)[1]) : nullptr;
    return {first, second};
}

// Sibling positions in order, each part only when present.
void Place(std::initializer_list<engine::GameObject*> parts) {
    // The position advances only for parts that exist, so no gaps arise: first driver, nothing,
    // second driver gives 0 and 1.
    int position = 0;
    for (engine::GameObject* part : parts)
        if (part) part->SetSiblingIndex(position++);
}

// Inactive children are included, so a hidden placeholder is still found and can be placed once it
// is shown.
template <class C> C* FindChild(const engine::GameObject& group) { return group.GetComponentInChildren<C>(true); }

} // namespace

void TelemetryPlaceholderComponent::CollectComponents() {
    UIComponent::CollectComponents();
    RemoveDriverButton = gameObject().GetComponentInChildren<Common::UI::Components::Inputs::SimpleButtonComponent>(true);
}

void TelemetryPlaceholderComponent::AddListeners() {
    UIComponent::AddListeners();
    // The configuration may begin it before its children are collected.
    if (!RemoveDriverButton) CollectComponents();
    if (auto* button = RemoveDriverButton.Get())
        button->OnClick.AddListener(this, &TelemetryPlaceholderComponent::HandleRemoveDriver);
}

// Runs in the reverse order of AddListeners, removing the button's listener before the base
// removes its own.
void TelemetryPlaceholderComponent::RemoveListeners() {
    if (auto* button = RemoveDriverButton.Get())
        button->OnClick.RemoveListener(this, &TelemetryPlaceholderComponent::HandleRemoveDriver);
    UIComponent::RemoveListeners();
}

void TelemetryPlaceholderComponent::HandleRemoveDriver() {
    Dispatcher(BattleModeStateChangeMessage::InstanceOf()->SetState(BattleModeState::Default));
}

void TelemetryDataGroup::CollectComponents() {
    DataGroup::CollectComponents();
    IntervalComponent = FindChild<IntervalDiffComponent>(gameObject());
    PlaceholderComponent = FindChild<TelemetryPlaceholderComponent>(gameObject());
}

void TelemetryDataGroup::SetDataSource(const DataSource* value) {
    DataGroup::SetDataSource(value);
    // Invalidated after the base has taken the new source, so the update that follows works from
    // the new items. The selection setters below keep the same order.
    Invalidate();
}

void TelemetryDataGroup::SetSelectedItem(const ValueObjectPtr& item) {
    DataGroup::SetSelectedItem(item);
    Invalidate();
}

void TelemetryDataGroup::SetSelectedIndex(int index) {
    DataGroup::SetSelectedIndex(index);
    Invalidate();
}

// The placeholder takes a position only while its own active flag is set. The interval is placed
// even when neither driver has a renderer.
void TelemetryDataGroup::SortItemRenderers() {
    auto [first, second] = FirstTwo(*this);
    auto* placeholder = PlaceholderComponent.Get();
    Place({first ? &first->gameObject() : nullptr, IntervalComponent ? &IntervalComponent->gameObject() : nullptr,
           placeholder && placeholder->gameObject().activeSelf() ? &placeholder->gameObject() : nullptr,
           second ? &second->gameObject() : nullptr});
}

// NeedsRebuild is virtual, so a derived group can decline the request without its own handler.
void TelemetryDataGroup::HandleRebuildDataGroupMessage(const RebuildDataGroupMessage&) {
    if (NeedsRebuild()) RebuildItemRenders();
}

// Declines only when there is exactly one item, shown by exactly one card that is not aligned left
// to right. Two items, or one item with a leftover second card, still rebuild. The size test comes
// first because front() needs a card.
bool CompareDataGroup::NeedsRebuild() const {
    const auto* items = dataSource();
    if (!items || items->size() != 1) return true;
    const auto cards = gameObject().GetComponentsInChildren<DataCompareItemRenderer>(true);
    return cards.size() != 1 || cards.front()->leftToRightAlignment;
}

void DriverInfoDataGroup::CollectComponents() {
    SelectionOrderSortableDataGroup::CollectComponents();
    PlaceholderIntervalComponent = FindChild<IntervalPlaceholderComponent>(gameObject());
}

void DriverInfoDataGroup::SortItemRenderers() {
    auto [first, second] = FirstTwo(*this);
    // With no drivers shown the order is left alone, unlike in the telemetry group.
    if (!first && !second) return;
    Place({first ? &first->gameObject() : nullptr,
           PlaceholderIntervalComponent ? &PlaceholderIntervalComponent->gameObject() : nullptr,
           second ? &second->gameObject() : nullptr});
}

} // namespace Korvane::Display
