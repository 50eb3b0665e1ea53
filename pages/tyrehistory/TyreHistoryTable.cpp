/*
 * Builds the table's parts in code and registers them as prototypes by name. Awake makes the
 * header bar and the scrolling list, and Show then matches one row to each driver, reusing the
 * rows it has. Header and rows are laid out separately but share their column widths, so that both
 * leave a stints window of the same place and width.
 */
#include "pages/tyrehistory/TyreHistoryTable.h"

#include "display/states/CatalogueLooks.h"
#include "pages/navigators/Spawn.h"
#include "pages/tyrehistory/StintCell.h"
#include "pages/tyrehistory/StintHeader.h"
#include "pages/tyrehistory/TyreHistoryHeaderBar.h"
#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// The width of the page buttons, and of the room the rows keep under them.
constexpr float ButtonWidth = 28;

// Used by the header and the rows alike: it sets where the stints window starts, so the two must
// not use different sums.
float DriverWidth(const Built& view) {
    return view.theme().Size("column.teamBar") + view.theme().Size("column.position") + view.theme().Size("column.driver") +
           view.theme().Size("cell.padding");
}

void BuildHeaderBar(engine::GameObject& object) {
    Built bar = Built(object).Row().Background("surface");
    Built left = bar.Cell("Previous", DriverWidth(bar));
    // The click actions are empty because TyreHistoryHeaderBar binds to onClick itself.
    auto& previous = left.Child("Button", Anchor::RightColumn, ButtonWidth).Button("<", [] {}, "surface");
    Built stints = bar.Cell("Stints").Flexible();
    // The buttons sit in cells that stay when they hide, so the window keeps its width.
    auto& next = bar.Cell("Next", ButtonWidth).Child("Button", Anchor::Fill).Button(">", [] {}, "surface");
    // Its buttons are known before it binds to them.
    stints.object().SetActive(false);
    auto& header = stints.Add<TyreHistoryHeaderBar>();
    header.leftButton = &previous;
    header.rightButton = &next;
    stints.object().SetActive(true);
}

void BuildRow(engine::GameObject& object) {
    Built row = Built(object).Row().Size(0, "grid.row");
    auto& renderer = row.Add<TyreHistoryItemRenderer>();
    Built stripe = row.Cell("Team", "column.teamBar");
    stripe.Background("line");
    Built position = row.Cell("Position", "column.position");
    auto& component = position.Add<Display::PositionComponent>();
    component.PositionAssets = Display::CatalogueLooks::Get<Display::PositionAssets>("looks-PositionAssets");
    component.PositionLabel = &position.Label("", "cell", engine::TextAnchor::MiddleCenter);
    component.TeamIcon = &stripe.Get<engine::Image>();
    // Taking the team bar and the position off the shared sum leaves the driver column plus the
    // cell padding, so the three cells together are as wide as the header's first cell.
    const float driver = DriverWidth(row) - row.theme().Size("column.teamBar") - row.theme().Size("column.position");
    component.DriverLabel = &row.Cell("Driver", driver).Label("", "driver");
    renderer.PositionComponent = &component;
    row.Cell("Stints").Flexible().Add<TyreHistoryTableRow>();
    // An empty cell as wide as the header's right button. Without it the row's stints window would
    // be wider than the header's, and cells and headers would drift apart.
    row.Cell("Space", ButtonWidth);
}

} // namespace

// Until this has run there is no list, and Show returns without drawing.
void TyreHistoryTable::Awake() {
    Built view = Built(gameObject()).Background("background");
    BuildHeaderBar(view.Child("Header", Anchor::TopBar, "grid.header").object());
    list_ = &view.ScrollList("Rows", {.top = view.theme().Size("grid.header")}, 1).object();
    UIComponent::Awake();
}

void TyreHistoryTable::Show(const Timing::RowList* rows) {
    auto* list = list_.Get();
    if (!list) return;
    std::vector<std::shared_ptr<Timing::DriverDataVO>> drivers;
    // An empty holder, or one whose value is not a driver row, casts to null and is skipped. A
    // null list leaves `drivers` empty, so the rows are all removed below.
    if (rows)
        for (const auto& holder : *rows)
            if (auto row = std::dynamic_pointer_cast<Timing::DriverDataVO>(holder ? holder->Value() : nullptr))
                drivers.push_back(std::move(row));
    // Rows are trimmed from the back: with 20 rows and 18 drivers the last two go. The entry is
    // popped even when its object is already gone, or the loop would not end.
    while (rows_.size() > drivers.size()) {
        if (auto* row = rows_.back().Get()) engine::Object::Destroy(row->gameObject());
        rows_.pop_back();
    }
    while (rows_.size() < drivers.size())
        rows_.emplace_back(&Built(*list).Instantiate("TyreHistory.Row").Get<TyreHistoryItemRenderer>());
    // Rows belong to places, not drivers: when the order changes, row i stays where it is and
    // takes the data of the driver now at i.
    for (std::size_t i = 0; i < drivers.size(); ++i)
        if (auto* row = rows_[i].Get()) row->SetData(drivers[i]);
}

void RegisterTyreHistoryTablePrototypes() {
    // The pointer argument is never read; it only tells the lambda which component type to add,
    // which is why null casts are passed below.
    auto with = []<class T>(T*) {
        return [](engine::GameObject& object) {
            Built{object};
            object.AddComponent<T>();
        };
    };
    // The table fills the slot it is made in (a prototype's root otherwise keeps a size of its own, and
    // its strips a third of that).
    PrototypeRegistry::Register("TyreHistory.Table", [](engine::GameObject& object) {
        FillParent(object);
        object.AddComponent<TyreHistoryTable>();
    });
    PrototypeRegistry::Register("TyreHistory.HeaderBar", BuildHeaderBar);
    PrototypeRegistry::Register("TyreHistory.Row", BuildRow);
    // This name and the next must match the stintCellPrototype defaults of TyreHistoryTableRow and
    // TyreHistoryHeaderBar, which instantiate their cells by them.
    PrototypeRegistry::Register("TyreHistory.StintCell", with(static_cast<StintCell*>(nullptr)));
    PrototypeRegistry::Register("TyreHistory.StintHeader", with(static_cast<StintHeader*>(nullptr)));
}

} // namespace Korvane
