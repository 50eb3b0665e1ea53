/*
 * Fills the tracker's tabs with the selected drivers and builds their layouts. Each view class
 * extends the one before it: CollectComponents finds one more part, the data groups get a function
 * that names the prototype for an item, and UpdateUI hands the selected rows down through
 * UpdateDataGroups. In the battle tabs a change of selection becomes a state through NextState,
 * which is stored in the view model and sent as a message; handling such a message has the groups
 * rebuilt and the view updated. The templates at the end make the parts first and add the view
 * last, since the view looks its parts up.
 */
#include "pages/tracker/DriverTrackerTabs.h"

#include "display/arrows/ArrowDirectionComponent.h"
#include "display/grid/AutoSizeDataGrid.h"
#include "display/states/CatalogueLooks.h"
#include "display/panels/PanelPrototypes.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/Text.h"
#include "framework/messages/IMessageExtensions.h"
#include "ui/UI.h"
#include "ui/effects/arrows/AnimateArrow.h"
#include "ui/localisation/display/LocalisedText.h"
#include "model/rows/DriverDataVO.h"
#include "pages/navigators/Spawn.h"

#include <algorithm>

namespace Korvane {

using Display::BattleModeState;
using Messaging::SendUsing;
using DataSource = Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource;
using ValueObjectPtr = Quillory::Sprigo::UI::Component::Data::DataGroup::ValueObjectPtr;
using Timing::ColumnName;

namespace {

// The cast gives null for a null item as well as for another kind of row, so both count as no
// driver and get an empty prototype name.
bool IsDriverRow(const ValueObjectPtr& item) {
    return std::dynamic_pointer_cast<Timing::DriverDataVO>(item) != nullptr;
}

// Accepts a null part, as a layout may lack it, and touches the object only when its own active
// flag differs.
void ShowPart(engine::Component* part, bool shown) {
    if (part && part->gameObject().activeSelf() != shown) part->gameObject().SetActive(shown);
}

} // namespace

// DriverTrackerTabView

void DriverTrackerTabView::RegisterActiveColumns(const std::vector<ColumnName>& additionalColumns) {
    // A copy, with the tab's own columns first and the shared six after them. Duplicates are not
    // removed: the compare tab's six include IntervalDiffrence, so TabView then receives twelve
    // entries with that one twice.
    auto columns = additionalColumns;
    for (ColumnName column : {ColumnName::PositionZ, ColumnName::Telemetry, ColumnName::SectorTime,
                              ColumnName::SectorSegmentTime, ColumnName::IntervalDiffrence, ColumnName::IntervalTime})
        columns.push_back(column);
    TabView::RegisterActiveColumns(columns);
}

// Keeps the order of selection but drops null holders and holders without a value. Counts and
// indexes in these views are taken from this list, so with two holders of which one is empty the
// count is 1.
DataSource DriverTrackerTabView::GetSelectedDrivers(const Timing::RowList& selected) {
    DataSource drivers;
    for (const auto& holder : selected)
        if (holder && holder->Value()) drivers.push_back(holder->Value());
    return drivers;
}

void DriverTrackerTabView::CollectComponents() {
    ConfiguredGridTabView::CollectComponents();
    // The search includes inactive objects, so a hidden legend is found too.
    legend_ = gameObject().GetComponentInChildren<Display::LegendComponent>(true);
}

void DriverTrackerTabView::ShowData() {
    Populate();
    Populate(Legend());
    UpdateDataGrid(DataGrid());
}

void DriverTrackerTabView::Populate(Display::LegendComponent* legend) {
    // Without a configuration the legend is left as it is.
    if (legend && HasConfiguration())
        legend->Configure(Config()->DataGridConfig, Display::CatalogueLooks::Get<Display::LegendAssets>("legend"));
}

void DriverTrackerTabView::UpdateDataGrid(Display::DataGrid* grid) {
    // The grid is configured before it gets rows, and it is configured even when there is no
    // driver model to take rows from.
    Populate(grid);
    if (DriverDataModel) TabView::UpdateDataGrid(grid, DriverDataModel->DriverData2(), DriverDataModel->SelectedDrivers());
}

// DriverInfoItemRendererTabView

void DriverInfoItemRendererTabView::CollectComponents() {
    DriverTrackerTabView::CollectComponents();
    driverInfo_ = gameObject().GetComponentInChildren<Display::DriverInfoDataGroup>(true);
    // The lambda calls a virtual method, so a derived tab changes the choice by overriding it and
    // need not set the function again. It holds this view by pointer.
    if (auto* group = driverInfo_.Get())
        group->ItemRendererFunction = [this](const ValueObjectPtr& item) { return FindDriverItemRendererPrototype(item); };
}

// Counts only the rows that GetSelectedDrivers keeps; 0 without a model.
int DriverInfoItemRendererTabView::SelectedCount() const {
    return DriverDataModel ? static_cast<int>(GetSelectedDrivers(DriverDataModel->SelectedDrivers()).size()) : 0;
}

// Compares pointers, not contents, so the item must be the very object held by the selection. The
// first selected driver gives 0 and the second 1; an item outside the selection, or a missing
// model, gives -1.
int DriverInfoItemRendererTabView::SelectionIndex(const ValueObjectPtr& item) const {
    if (!DriverDataModel) return -1;
    const auto drivers = GetSelectedDrivers(DriverDataModel->SelectedDrivers());
    const auto found = std::find(drivers.begin(), drivers.end(), item);
    return found == drivers.end() ? -1 : static_cast<int>(found - drivers.begin());
}

std::string DriverInfoItemRendererTabView::FindDriverItemRendererPrototype(const ValueObjectPtr& item) const {
    if (!IsDriverRow(item)) return {};
    // One driver gets the full card and two or more get the compact one, unless no compact
    // prototype is set, in which case the full one serves for any count.
    return SelectedCount() < 2 || CompactDriverItemRendererPrototype.empty() ? DriverInfoItemRendererPrototype
                                                                             : CompactDriverItemRendererPrototype;
}

void DriverInfoItemRendererTabView::UpdateUI() {
    DriverTrackerTabView::UpdateUI();
    // Without a model the groups get an empty source, which clears them, where skipping the call
    // would leave earlier rows standing.
    UpdateDataGroups(DriverDataModel ? GetSelectedDrivers(DriverDataModel->SelectedDrivers()) : DataSource{});
}

// Overrides call this first and then feed their own group, so the groups of a tab show the same
// drivers in the same order.
void DriverInfoItemRendererTabView::UpdateDataGroups(const DataSource& selected) {
    if (auto* group = driverInfo_.Get()) group->SetDataSource(selected);
}

// TelemetryTabView

void TelemetryTabView::CollectComponents() {
    DriverInfoItemRendererTabView::CollectComponents();
    telemetry_ = gameObject().GetComponentInChildren<Display::TelemetryDataGroup>(true);
    if (auto* group = telemetry_.Get())
        group->ItemRendererFunction = [this](const ValueObjectPtr& item) { return FindTelemetryItemRendererPrototype(item); };
}

std::string TelemetryTabView::FindTelemetryItemRendererPrototype(const ValueObjectPtr& item) const {
    return IsDriverRow(item) ? TelemetryItemRendererPrototype : std::string();
}

void TelemetryTabView::UpdateDataGroups(const DataSource& selected) {
    // The cards above are fed by the base from the same list, so card and car data of a driver
    // keep the same index.
    DriverInfoItemRendererTabView::UpdateDataGroups(selected);
    if (auto* group = telemetry_.Get()) group->SetDataSource(selected);
}

// BattleModeTelemetryView

void BattleModeTelemetryView::CollectComponents() {
    TelemetryTabView::CollectComponents();
    container_ = gameObject().GetComponentInChildren<TelemetryDataContainerComponent>(true);
    placeholder_ = gameObject().GetComponentInChildren<PlaceholderComponent>(true);
    interval_ = gameObject().GetComponentInChildren<Display::IntervalDiffComponent>(true);
}

// The state is worked out once from the selection already there when the tab starts; later changes
// come through HandleOnSelectedDriversChanged.
void BattleModeTelemetryView::Start() {
    TelemetryTabView::Start();
    UpdateBattleModeState(DriverDataModel ? DriverDataModel->SelectedDrivers() : Timing::RowList{});
}

BattleModeState BattleModeTelemetryView::State() const {
    return ViewModel ? ViewModel->State() : BattleModeState::Default;
}

// A lone driver is also drawn compact while a second one is awaited, which leaves the other half
// to the placeholder. So one driver in Default is full, one in WaitingForAnotherDriver is compact,
// and two are compact in whatever state.
bool BattleModeTelemetryView::Compact(bool hasPrototype) const {
    return hasPrototype && (SelectedCount() > 1 || State() == BattleModeState::WaitingForAnotherDriver);
}

// Replaces the base's choice by count alone with one that also looks at the state.
std::string BattleModeTelemetryView::FindDriverItemRendererPrototype(const ValueObjectPtr& item) const {
    if (!IsDriverRow(item)) return {};
    return Compact(!CompactDriverItemRendererPrototype.empty()) ? CompactDriverItemRendererPrototype
                                                                : DriverInfoItemRendererPrototype;
}

std::string BattleModeTelemetryView::FindTelemetryItemRendererPrototype(const ValueObjectPtr& item) const {
    if (!IsDriverRow(item)) return {};
    return Compact(!CompactTelemetryItemRendererPrototype.empty()) ? CompactTelemetryItemRendererPrototype
                                                                   : TelemetryItemRendererPrototype;
}

// Here waiting is entered only from battle mode. Starting in Default, selecting one driver stays
// Default, a second gives BattleMode, and dropping back to one gives WaitingForAnotherDriver;
// dropping to none gives Default from any state.
BattleModeState BattleModeTelemetryView::NextState(std::size_t selected, BattleModeState before) const {
    if (selected == 0) return BattleModeState::Default;
    if (selected >= 2) return BattleModeState::BattleMode;
    return before == BattleModeState::BattleMode ? BattleModeState::WaitingForAnotherDriver : BattleModeState::Default;
}

void BattleModeTelemetryView::UpdateBattleModeState(const Timing::RowList& selected) {
    // State() has to be read before the new state is stored, because NextState needs the previous
    // one to tell a driver removed from a first driver selected.
    const BattleModeState state = NextState(GetSelectedDrivers(selected).size(), State());
    if (ViewModel) ViewModel->SetState(state);
    // Sent after the view model is set, so a handler that reads the model already sees the new
    // state.
    SendUsing(Display::BattleModeStateChangeMessage::InstanceOf()->SetState(state), Dispatcher);
}

void BattleModeTelemetryView::HandleOnSelectedDriversChanged() {
    UpdateBattleModeState(DriverDataModel ? DriverDataModel->SelectedDrivers() : Timing::RowList{});
}

// The message can come from another sender, so its state is stored here too. The groups are told
// to rebuild because the state takes part in the choice of prototype: the rows may be unchanged
// while their compact or full form is not.
void BattleModeTelemetryView::HandleBattleModeStateChange(const Display::BattleModeStateChangeMessage& message) {
    if (ViewModel) ViewModel->SetState(message.State);
    SendUsing(RebuildDataGroupMessage::InstanceOf(), Dispatcher);
    Invalidate();
}

void BattleModeTelemetryView::UpdateUI() {
    TelemetryTabView::UpdateUI();
    // Passes raw pointers to the virtual overload, either of which may be null; the compare tab
    // extends that overload.
    UpdateUI(ViewModel.get(), DriverDataModel.get());
}

void BattleModeTelemetryView::UpdateUI(TelemetryTabBattleModeViewModel* model, Timing::DriverDataModel* drivers) {
    const auto selected = drivers ? drivers->SelectedDrivers() : Timing::RowList{};
    const auto values = GetSelectedDrivers(selected);
    const BattleModeState state = model ? model->State() : BattleModeState::Default;
    // Both flags need at least one usable driver, so a state left over from an earlier selection
    // shows no interval once the list is empty.
    const bool battle = !values.empty() && state == BattleModeState::BattleMode;
    const bool waiting = !values.empty() && state == BattleModeState::WaitingForAnotherDriver;
    if (auto* interval = interval_.Get()) {
        // The gap comes from the last driver selected, so with two it is the second one's. Outside
        // battle mode the component gets null and so keeps no old figure; while waiting it stays
        // visible without data.
        const auto last = battle ? std::dynamic_pointer_cast<Timing::DriverDataVO>(values.back()) : nullptr;
        interval->SetData(last ? last->IntervalDiff() : nullptr);
        ShowPart(interval, battle || waiting);
    }
    // The comparison matters: PlaceholderComponent::SetState rebuilds even for an equal state, so
    // without it each update would destroy and remake the content.
    if (auto* placeholder = placeholder_.Get(); placeholder && placeholder->State() != state) placeholder->SetState(state);
    // Shown with no driver or while a second is awaited; hidden for a lone driver in Default,
    // whose full-size card takes the room, and in battle mode.
    ShowPart(placeholder_.Get(), values.empty() || waiting);
}

// DataCompareTabView

void DataCompareTabView::CollectComponents() {
    BattleModeTelemetryView::CollectComponents();
    offsets_ = gameObject().GetComponentInChildren<OffsetDataGroup>(true);
    if (auto* group = offsets_.Get())
        group->ItemRendererFunction = [this](const ValueObjectPtr& item) { return FindOffsetItemRendererPrototype(item); };
}

// The differences this tab compares; the overload called here adds the columns that the tracker
// tabs share.
void DataCompareTabView::RegisterActiveColumns() {
    RegisterActiveColumns({ColumnName::Sector1Diffrence, ColumnName::Sector2Diffrence, ColumnName::Sector3Diffrence,
                           ColumnName::LapTimeDiffrence, ColumnName::BestLapTimeDiffrence, ColumnName::IntervalDiffrence});
}

// The side decides here, not the count: for drivers A and B, A has index 0 and gets the ordinary
// prototype, B has index 1 and gets the left-to-right one. An item not in the selection has index
// -1 and is treated like the first.
std::string DataCompareTabView::FindTelemetryItemRendererPrototype(const ValueObjectPtr& item) const {
    if (!IsDriverRow(item)) return {};
    return SelectionIndex(item) == 1 && !LeftToRightItemRendererPrototype.empty() ? LeftToRightItemRendererPrototype
                                                                                   : TelemetryItemRendererPrototype;
}

// The same rule as for the car data, so a driver's offset row and car data lie on the same side.
std::string DataCompareTabView::FindOffsetItemRendererPrototype(const ValueObjectPtr& item) const {
    if (!IsDriverRow(item)) return {};
    return SelectionIndex(item) == 1 && !LeftToRightOffsetItemRendererPrototype.empty()
               ? LeftToRightOffsetItemRendererPrototype
               : OffsetItemRendererPrototype;
}

void DataCompareTabView::UpdateDataGroups(const DataSource& selected) {
    BattleModeTelemetryView::UpdateDataGroups(selected);
    if (auto* group = offsets_.Get()) group->SetDataSource(selected);
}

// The previous state is ignored, as a comparison needs two drivers from the outset: none, one and
// two selected give Default, WaitingForAnotherDriver and BattleMode, whereas the telemetry tab
// stays in Default for a first driver.
BattleModeState DataCompareTabView::NextState(std::size_t selected, BattleModeState) const {
    if (selected == 0) return BattleModeState::Default;
    return selected >= 2 ? BattleModeState::BattleMode : BattleModeState::WaitingForAnotherDriver;
}

// Runs after the base has set interval and placeholder, and then hides the whole telemetry
// container when no driver is selected. The lookups include inactive objects, so hiding a part
// does not lose it.
void DataCompareTabView::UpdateUI(TelemetryTabBattleModeViewModel* model, Timing::DriverDataModel* drivers) {
    BattleModeTelemetryView::UpdateUI(model, drivers);
    const bool any = drivers && !GetSelectedDrivers(drivers->SelectedDrivers()).empty();
    const bool waiting = model && model->State() == BattleModeState::WaitingForAnotherDriver;
    ShowPart(Placeholder(), !any || waiting);
    ShowPart(TelemetryDataContainer(), any);
}

// CompareTabLabelComponent

void CompareTabLabelComponent::CollectComponents() {
    UIComponent::CollectComponents();
    overlay_ = gameObject().GetComponentInChildren<OverlayComponent>(true);
    // Applied at once, because SetState returns early for an equal state: a label that stays in
    // Default would otherwise keep whatever activity its overlay was authored with.
    UpdateOverlay();
}

void CompareTabLabelComponent::SetState(BattleModeState state) {
    if (state == state_) return;
    state_ = state;
    UpdateOverlay();
}

void CompareTabLabelComponent::UpdateOverlay() {
    // The overlay shows in Default only; both waiting and battle mode take it away.
    if (auto* overlay = overlay_.Get()) overlay->gameObject().SetActive(state_ == BattleModeState::Default);
}

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

template <class View> void RegisterGridTab(const char* name) {
    PrototypeRegistry::Register(name, [](engine::GameObject& object) {
        // Grid and legend are made before the view is added, so the view finds them when it looks
        // for its components.
        Built(object).Child("Grid", Anchor::Fill).Add<Display::AutoSizeDataGrid>().AddLegend();
        object.AddComponent<View>();
    });
}

// A row of the two drivers' parts, made inactive so its group finds what lies between them.
template <class Group> Built GroupRow(Built column, const char* name, float height) {
    // First half of a pair: the caller adds the cells that lie between the drivers and then passes
    // the returned cell to Activate with the same Group. Without that second call the row stays
    // inactive.
    Built cell = column.Cell(name, 0, height);
    if (auto* element = cell.object().GetComponent<engine::LayoutElement>()) element->SetFlexibleHeight(0); // its height only
    cell.Row(8);
    cell.object().SetActive(false);
    return cell;
}

template <class Group> Group& Activate(Built cell) {
    // The group is added while the cell is still inactive and the cell is switched on afterwards,
    // so the group starts with the in-between cells already in place. Cells added after this call
    // would come too late for that.
    auto& group = cell.Add<Group>();
    cell.object().SetActive(true);
    return group;
}

// The difference over a pair of arrow strips: gaining, both point away from the middle; losing, both
// point at it.
void IntervalCell(Built row, float height) {
    Built interval = row.Cell("Interval", 84, height);
    auto& component = interval.Add<Display::IntervalDiffComponent>();
    // The label's bottom margin of 16 is the room of the trend bar under it: 12 high and raised by
    // 4.
    component.Label = &interval.Child("Label", Anchor::Fill, 0, {.bottom = 16}).Label("", "driver", engine::TextAnchor::MiddleCenter);
    engine::ConstructionScope scope; // the strips know their arrow before they are made
    Built trend = interval.Child("Trend", Anchor::BottomBar, 12, {.bottom = 4});
    component.arrowComponent = &trend.Add<Display::ArrowDirectionComponent>();
    // Two strips of 42 fill the cell's width of 84, one on each side of the middle.
    for (auto [name, anchor] : {std::pair{"Ahead", Anchor::LeftColumn}, {"Behind", Anchor::RightColumn}}) {
        auto& strip = trend.Child(name, anchor, 42).Add<Quillory::Sprigo::UI::Effects::ArrowEffects::AnimateArrow>();
        strip.arrow = Display::IntervalArrowPrototype;
        strip.fadeInDuration = 0.3f;
        strip.offesetBetTwo = 6;
    }
}

// The battle-mode placeholder, in the second driver's place.
void PlaceholderCell(Built row) {
    Built slot = row.Cell("Placeholder").Flexible();
    slot.Add<Display::TelemetryPlaceholderComponent>();
    auto& placeholder = slot.Add<PlaceholderComponent>();
    // BattleMode has no entry on purpose of the lookup: the component then keeps its last content,
    // and the view hides the slot in that state.
    placeholder.States = {{BattleModeState::Default, "BattlePlaceholder.SelectDriver"},
                          {BattleModeState::WaitingForAnotherDriver, "BattlePlaceholder.SecondDriver"}};
}

// Cards of the selected drivers above their car data, the cars' grid below.
template <class View, class CarGroup> void RegisterBattleTab(const char* name, bool teams) {
    // The flag is captured by value, since the function runs when an object is made, long after
    // this call has returned.
    PrototypeRegistry::Register(name, [teams](engine::GameObject& object) {
        Built view = Built(object).Child("Battle", Anchor::Fill);
        view.Column(8, {.left = 8, .right = 8, .top = 8});
        Built cards = GroupRow<Display::DriverInfoDataGroup>(view, "Cards", 74);
        // Added between GroupRow and Activate, so it stands between the two drivers' cards.
        cards.Cell("Between", 8, 0).Add<Display::IntervalPlaceholderComponent>();
        Activate<Display::DriverInfoDataGroup>(cards);
        // With teams the car data is 150 high and a row of 52 follows after a gap of 8; 150 + 8 +
        // 52 = 210, the height used without teams, so the grid below starts at the same place in
        // both tabs.
        Built container = view.Cell("Telemetry", 0, teams ? 150 : 210);
        container.object().GetComponent<engine::LayoutElement>()->SetFlexibleHeight(0);
        container.Add<TelemetryDataContainerComponent>();
        Built cars = GroupRow<CarGroup>(container.Child("Cars", Anchor::Fill), "Group", 0);
        FillParent(cars.object());
        // Interval and placeholder must both be in the row before its group is activated.
        IntervalCell(cars, 0);
        PlaceholderCell(cars);
        Activate<CarGroup>(cars);
        if (teams) Activate<OffsetDataGroup>(GroupRow<OffsetDataGroup>(view, "Teams", 52));
        Built grid = view.Cell("Grid");
        grid.Add<engine::LayoutElement>().SetFlexibleHeight(1); // the cars' grid takes what is left
        grid.Add<Display::DataGrid>().AddLegend(); // rows of their own height, scrolled
        // Added last, when the cards, cars, interval, placeholder and grid exist to be found. The
        // prototype names may follow it, as the choosing methods read these fields at each call.
        auto& tab = object.AddComponent<View>();
        tab.CompactDriverItemRendererPrototype = "DriverInfoItemRenderer.Compact";
        // The test is for the exact class: the compare tab derives from this view but does not get
        // the compact car prototype, as it chooses by side.
        if constexpr (std::is_same_v<View, BattleModeTelemetryView>) tab.CompactTelemetryItemRendererPrototype = "TelemetryItemRenderer.Compact";
        if constexpr (std::is_same_v<View, DataCompareTabView>) {
            // With these names the first selected driver is drawn with
            // DataCompareItemRenderer.Left and the second with DataCompareItemRenderer.
            tab.TelemetryItemRendererPrototype = "DataCompareItemRenderer.Left";
            tab.LeftToRightItemRendererPrototype = "DataCompareItemRenderer";
        }
    });
}

// A label showing a key of the "Application" bundle in the current locale.
void Caption(Built cell, const char* key, std::string_view role) {
    // The label is made empty; its text comes from the localised component added to the same cell.
    cell.Label("", role, engine::TextAnchor::MiddleCenter);
    auto& text = cell.Add<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>();
    text.SetResourceBundle("Application");
    text.SetResourceKey(key);
}

// A line of text and, when it leaves battle mode, a button.
void RegisterBattlePlaceholder(const char* name, const char* key, bool removeButton) {
    // The lambda keeps the key's pointer, not a copy of its characters, so callers must pass a
    // string that lives as long as the registration, as the literals below do.
    PrototypeRegistry::Register(name, [key, removeButton](engine::GameObject& object) {
        Built view = Built(object).Background("raised");
        view.Column(8, Quillory::Sprigo::UI::Builder::Margins::All(8));
        Caption(view.Cell("Text", 0, 60), key, "cell"); // room for three lines in a narrow slot
        // Last, so it finds its button.
        if (!removeButton) return void(view.Add<Display::TelemetryPlaceholderComponent>());
        Built button = view.Cell("RemoveDriver", 0, 32).Background("surface");
        // The image made by Background has to take raycasts, or clicks would not reach the button.
        button.object().GetComponent<engine::Image>()->SetRaycastTarget(true);
        button.Add<engine::Button>();
        button.Add<Common::UI::Components::Inputs::SimpleButtonComponent>();
        Caption(button.Child("Label", Anchor::Fill), "Application.Tracker.RemoveDriver", "button");
        view.Add<Display::TelemetryPlaceholderComponent>();
    });
}

} // namespace

void RegisterDriverTrackerTabPrototypes() {
    RegisterGridTab<TrackerTabView>("TrackerTabView");
    RegisterGridTab<SectorTabView>("SectorTabView");
    // The name TelemetryTabView stands for the battle-mode view here, not for the class of that
    // name, which is only its base.
    RegisterBattleTab<BattleModeTelemetryView, Display::TelemetryDataGroup>("TelemetryTabView", false);
    RegisterBattleTab<DataCompareTabView, Display::CompareDataGroup>("DataCompareTabView", true);
    // These two names must match the ones PlaceholderCell lists in its States, because the
    // placeholder spawns its content by name. Only the second has the button that removes a
    // driver, as it is shown when one is still selected.
    RegisterBattlePlaceholder("BattlePlaceholder.SelectDriver", "Application.Tracker.SelectDriver", false);
    RegisterBattlePlaceholder("BattlePlaceholder.SecondDriver", "Application.Tracker.SelectSecondDriver", true);
}

} // namespace Korvane
