// Car markers on the map: height above the track by place and selection, visibility and easing by
// position and track status, the lap deficit, ring and label sizes by selection and battling, the
// label's panel, the group's markers per row kind and its selection.
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "framework/ContextTestSupport.h"
#include "map/cars/CarItemRenderer.h"
#include "map/cars/CarMarkerPrototypes.h"
#include "map/cars/CarsDataGroup.h"
#include "map/view/MapComponent.h"
#include "model/ColumnName.h"
#include "model/DriverDataModel.h"
#include "model/cells/PositionVO.h"
#include "model/cells/PositionZVO.h"
#include "model/cells/TimeVO.h"
#include "model/rows/DriverDataVO.h"
#include "views/common/SettingsViewModel.h"

using namespace frameworktest;
using namespace Korvane;
using namespace Korvane::Timing;

namespace {

// Drives map markers headless: rows built here go into a real driver model, the two marker groups
// under the map object make renderers for them as frames run, and the tests then look a renderer
// up by its row and read its state and position. The driver model and the settings are created by
// the fixture and mapped into the page context as instances, so a change a test makes is what the
// markers see. A group needs its renderer name before it can show a row, so tests set the name,
// publish rows, run frames and then look. The marker parts are also tested alone, without a row
// behind them.
class CarMarkerTest : public FrameworkTest {
protected:
    void SetUp() override {
        CarMarkerPrototypes::Register();
        auto& context = MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& c) {
                // Maps the fixture's own instance rather than letting the context create one, so
                // the test and the markers share one model.
                c.MapSingleton<DriverDataModel, DriverDataModel>(drivers);
                c.MapSingleton<SettingsViewModel, SettingsViewModel>(settings);
            };
        });
        engine::ConstructionScope scope;
        // Both groups and any part made by Part() hang below this object, so destroying it takes
        // them all down together.
        engine::GameObject& mapObject = engine::GameObject::Create("Map", &context.gameObject());
        engine::Transform::Of(mapObject);
        cars = &engine::GameObject::Create("Cars", &mapObject).AddComponent<CarsDataGroup>();
        safetyCars = &engine::GameObject::Create("SafetyCars", &mapObject).AddComponent<SafetyCarsDataGroup>();
        map = &mapObject.AddComponent<MapComponent>();
    }

    // Builds a row with the cells a marker reads: the order gives its height, the label its text
    // and the feed its place before CircuitScale is applied. Keep the returned holder, because
    // Marker() finds the renderer through the row inside it. The safetyCar flag picks the row type
    // alone; the caller still has to pass a fitting order, such as -10.
    CellHolderPtr Row(int order, const std::string& label, engine::Vector3 feed,
                      PositionStatus status = PositionStatus::OnTrack, bool safetyCar = false) {
        std::shared_ptr<DriverDataVO> row = safetyCar ? SafetyDriverDataVO::InstanceOf() : DriverDataVO::InstanceOf();
        row->SetOrder(order);
        auto position = PositionVO::InstanceOf();
        position->SetDriverLabel(label).SetTeamColor({200, 30, 40, 255});
        row->SetPosition(position);
        auto z = PositionZVO::InstanceOf();
        z->SetStatus(status).SetPosition(feed);
        row->SetPositionZ(z);
        return CellHolder::InstanceOf(row);
    }
    // Searches the driver group unless another is given. Gives null when the group shows no
    // renderer for the row, and also when the renderer is of another type, since the cast then
    // fails.
    CarItemRenderer* Marker(const CellHolderPtr& row, CarsDataGroup* group = nullptr) {
        auto* renderer = (group ? group : cars)->GetItemRendererDisplayingItem(row->Value());
        return dynamic_cast<CarItemRenderer*>(renderer);
    }
    // Puts a single marker part on its own child of the map, so a test can set its state directly
    // with no group or row to overwrite it.
    template <class P> P& Part(const char* name) {
        engine::ConstructionScope scope;
        return engine::GameObject::Create(name, &map->gameObject()).AddComponent<P>();
    }
    engine::Vector3 At(const CarItemRenderer& marker) { return engine::Transform::Of(marker.gameObject()).localPosition(); }

    std::shared_ptr<DriverDataModel> drivers = std::make_shared<DriverDataModel>();
    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    // These three are plain pointers into the object tree, which owns them; they are dead once the
    // map object is destroyed.
    MapComponent* map = nullptr;
    CarsDataGroup* cars = nullptr;
    SafetyCarsDataGroup* safetyCars = nullptr;
};

} // namespace

// The expected heights fit (20 - order) * 25, plus 250 when selected: order 1 gives 19 * 25 = 475,
// or 725 selected, and the safety car's order -10 gives 30 * 25 = 750, or 1000 selected. A
// selected leader therefore still stays below an unselected safety car.
TEST(CarElevationTest, TheLeaderFloatsHighestAndASelectedCarHigherStill) {
    struct Case {
        float order;
        bool selected;
        float elevation;
    } cases[] = {{1, false, 475}, {20, false, 0}, {1, true, 725}, {-10, false, 750}, {-10, true, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(CarItemRenderer::Elevation(c.order, c.selected), c.elevation) << c.order << (c.selected ? " selected" : "");
}

// The text must end in L, not merely contain one: "LAP 14" has an L but ends in a digit, so it
// yields an empty text. A deficit is returned unchanged, inner space included.
TEST(CarLappedTextTest, OnlyAGapEndingInLIsALapDeficit) {
    struct Case {
        const char* gap;
        const char* lapped;
    } cases[] = {{"1L", "1L"}, {"+12 L", "+12 L"}, {"+1.234", ""}, {"LAP 14", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(CarItemRenderer::LappedText(c.gap), c.lapped) << c.gap;
}

TEST_F(CarMarkerTest, MarkersArePlacedEasedAndHiddenByPositionAndTrackStatus) {
    cars->SetCarItemRenderer("CarMarker");
    // Doubles feed coordinates on the ground plane, so feed (100, 50) lands at (200, 100). The
    // height comes from the order and is not scaled.
    map->CircuitScale = 2;
    auto leader = Row(1, "ALO", {100, 0, 50});
    auto rows = std::make_shared<RowList>(RowList{leader});
    drivers->SetDriverData2(rows);
    Frames(2);
    CarItemRenderer* marker = Marker(leader);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsMarkerVisible());
    EXPECT_EQ(At(*marker), engine::Vector3(200, 475, 100)) << "the first placement jumps";

    // Per step (hide-stopped-cars, status, feed position): visible afterwards, and where the marker is
    // after one frame (eased a tenth of the way, or kept).
    struct Step {
        // Goes to the settings before the frame. It matters together with a Stopped status: the
        // same stopped car is hidden in the second step and shown in the third.
        bool hide;
        PositionStatus status;
        engine::Vector3 feed;
        bool visible;
        engine::Vector3 at;
    } steps[] = {
        {false, PositionStatus::OnTrack, {200, 0, 50}, true, {220, 475, 100}},
        {true, PositionStatus::Stopped, {300, 0, 50}, false, {220, 475, 100}},
        {false, PositionStatus::Stopped, {300, 0, 50}, true, {258, 475, 100}},
        {true, PositionStatus::OnTrack, {300, 0, 50}, true, {292.2f, 475, 100}},
        {false, PositionStatus::OnTrack, {0, 0, 0}, false, {292.2f, 475, 100}},
        {false, PositionStatus::OnTrack, {10, 0, 10}, true, {20, 475, 20}},
    };
    // The steps build on each other, as easing starts from where the last one left the marker.
    // Feed x 200 is target 400, so 200 moves to 220; target 600 then gives 220 + 38 = 258 and 258
    // + 34.2 = 292.2. A hidden marker keeps its place. Coming back from a hidden stop eases on,
    // but after the all-zero feed position the next real one is a jump, straight to 20.
    for (const Step& step : steps) {
        settings->SetHideStoppedCars(step.hide);
        // Changes the existing position cell in place and publishes no new row list, so the marker
        // has to pick the new values up from the cell it already has.
        std::static_pointer_cast<DriverDataVO>(leader->Value())->PositionZ()->SetStatus(step.status).SetPosition(step.feed);
        Frames(1);
        EXPECT_EQ(marker->IsMarkerVisible(), step.visible) << step.feed.x << (step.hide ? " hide" : "");
        const engine::Vector3 at = At(*marker);
        EXPECT_NEAR(at.x, step.at.x, 0.01f) << step.feed.x << (step.hide ? " hide" : "");
        EXPECT_NEAR(at.y, step.at.y, 0.01f);
        EXPECT_NEAR(at.z, step.at.z, 0.01f);
    }
}

// For the rings, on and battling cancel out: both or neither give 35, and on alone gives 25.
// Battling alone gives 25 for the inner ring, while the outer one takes OuterOpacity. The label
// ignores battling and goes by on alone.
TEST_F(CarMarkerTest, RingsAndLabelsSizeBySelectionAndBattling) {
    // Per state (on, battling): the scale wanted with the default values, by part.
    struct Case {
        bool on, battling;
        float inner, outer, label;
    } cases[] = {{false, false, 35, 35, 35}, {false, true, 25, 7, 35}, {true, true, 35, 35, 25}, {true, false, 25, 25, 25}};
    auto& inner = Part<MarkerInner>("Inner");
    auto& outer = Part<MarkerOuter>("Outer");
    // A value that no other state produces, so a 7 in the table can only have come from this
    // field.
    outer.OuterOpacity = 7;
    auto& label = Part<MarkerDriverInfo>("Label");
    const std::vector<Korvane::Marker*> parts{&inner, &outer, &label};
    // With no duration the parts reach their targets within the two frames below, so exact values
    // can be compared.
    for (Korvane::Marker* part : parts) part->Duration = 0;
    for (const Case& c : cases) {
        for (Korvane::Marker* part : parts) {
            part->SetIsOn(c.on);
            part->SetIsBattling(c.battling);
        }
        Frames(2);
        EXPECT_EQ(inner.Value, c.inner) << c.on << c.battling;
        EXPECT_EQ(outer.Value, c.outer) << c.on << c.battling;
        EXPECT_EQ(label.Value, c.label) << c.on << c.battling;
        // Value is applied as a uniform scale on all three axes.
        EXPECT_EQ(engine::Transform::Of(inner.gameObject()).localScale(), engine::Vector3(c.inner, c.inner, c.inner));
    }
}

// Reverses a running animation midway. If the old one were not stopped, both would write the scale
// and the ring could end at 25 or flicker between the two targets.
TEST_F(CarMarkerTest, ASecondAnimationStopsTheFirstAndStartsFromTheCurrentScale) {
    auto& ring = Part<MarkerInner>("Ring");
    Frames(2); // the first target (35) eases in from 0
    ring.Duration = 1;
    Frames(31);
    ASSERT_EQ(ring.Value, 35);
    ring.SetIsOn(true); // to 25 over a second
    Frames(16);
    const float halfway = ring.Value;
    // Strictly between the two targets, which proves the animation is still under way when it is
    // reversed.
    EXPECT_GT(halfway, 25);
    EXPECT_LT(halfway, 35);
    ring.SetIsOn(false); // back to 35, from where it is
    Frames(1);
    EXPECT_TRUE(ring.IsAnimating());
    // One frame into the new animation the ring has barely moved, so it started from its current
    // scale and not from an end value.
    EXPECT_NEAR(ring.Value, halfway, 0.5f);
    Frames(32);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_EQ(ring.Value, 35);
}

// Selection decides the position first, then battling, then the default: with both set the panel
// uses 2, not 3. A lap deficit adds the variation of 10 to x, so 2 becomes 12. The width is 150
// with a deficit whatever the state, otherwise 100 when selected and 50 when not.
TEST_F(CarMarkerTest, TheLabelsPanelWidensAndMovesForSelectionAndLapDeficit) {
    auto& label = Part<MarkerDriverInfo>("Label");
    label.TLADefaultPosition = {1, 1, 0};
    label.TLASelectedPosition = {2, 2, 0};
    label.TLAUnSelectedPosition = {3, 3, 0};
    label.TLAPositionVariation = 10;
    // Per state (selected, battling, lapped): the panel's x and width with the default widths.
    struct Case {
        bool selected, battling, lapped;
        float x, width;
    } cases[] = {{true, true, true, 12, 150},   {true, false, false, 2, 100}, {false, true, true, 13, 150},
                 {false, true, false, 3, 50},   {false, false, true, 11, 150}, {false, false, false, 1, 50}};
    for (const Case& c : cases) {
        label.SetIsSelected(c.selected);
        label.SetIsBattling(c.battling);
        EXPECT_EQ(label.TLAPosition(c.lapped).x, c.x) << c.selected << c.battling << c.lapped;
        EXPECT_EQ(label.PanelWidth(c.lapped), c.width) << c.selected << c.battling << c.lapped;
    }
    // The key line falls back to its own colour where the team colour melts into the background.
    EXPECT_TRUE(MarkerDriverInfo::Approximately({0.1f, 0.1f, 0.12f, 1}, {0.15f, 0.1f, 0.1f, 0.2f}));
    // Alpha does not count: the pair above is 0.8 apart there and still matches, with red 0.05
    // apart. Here a difference of 0.1 in red alone is enough to tell the colours apart.
    EXPECT_FALSE(MarkerDriverInfo::Approximately({0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.1f, 0.1f, 1}));
}

TEST_F(CarMarkerTest, TheGroupsMakeMarkersPerRowKindAndFollowTheSelection) {
    auto first = Row(1, "ALO", {100, 0, 50}), second = Row(2, "BOT", {120, 0, 50}), third = Row(3, "CAR", {140, 0, 50});
    auto safety = Row(-10, "SC", {90, 0, 50}, PositionStatus::OnTrack, true);
    // The null entry stands for a gap in the list; the row behind it must still get its marker,
    // which is checked through the third car below.
    drivers->SetDriverData2(std::make_shared<RowList>(RowList{first, second, nullptr, third}));
    drivers->SetSafetyDriverData(std::make_shared<RowList>(RowList{safety}));
    Frames(2);
    EXPECT_EQ(Marker(first), nullptr) << "no prototype yet";
    EXPECT_TRUE(drivers->IsActiveColumn(ColumnName::PositionZ)) << "the markers ask for map positions";
    cars->SetCarItemRenderer("CarMarker");
    safetyCars->SetCarItemRenderer("SafetyCarMarker");
    // Fresh lists with the same holders are published now that the names are set, so the lookups
    // by row stay valid.
    drivers->SetDriverData2(std::make_shared<RowList>(RowList{first, second, nullptr, third}));
    drivers->SetSafetyDriverData(std::make_shared<RowList>(RowList{safety}));
    Frames(2);
    ASSERT_NE(Marker(first), nullptr);
    ASSERT_NE(Marker(third), nullptr);
    ASSERT_NE(dynamic_cast<SafetyCarItemRenderer*>(Marker(safety, safetyCars)), nullptr);
    EXPECT_EQ(Marker(first)->MarkerDriverInfo->DriverName, "ALO");

    int changes = 0;
    // Counts the group's notifications, to show that a selection of the same cars does not raise
    // another.
    cars->OnSelectedItemRenderersChanged.AddListener([&](const CarsDataGroup::Renderers&) { ++changes; });
    // Per selection: which of the three markers are selected, and whether they battle.
    struct Step {
        RowList selection;
        bool selected[3];
        bool battling;
        int changes;
    } steps[] = {{{second}, {false, true, false}, true, 1},
                 {{third, first}, {true, false, true}, true, 2},
                 {{first, third}, {true, false, true}, true, 2},
                 {{}, {false, false, false}, false, 3}};
    // Battling is a state of the whole group: one selected car already sets it on all three
    // markers, and an empty selection clears it. The third step picks the same two cars in the
    // other order, so the change count stays at 2.
    for (const Step& step : steps) {
        drivers->SetSelectedDrivers(step.selection);
        Frames(2);
        const CellHolderPtr rows[] = {first, second, third};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Marker(rows[i])->Selected(), step.selected[i]) << i;
            EXPECT_EQ(Marker(rows[i])->IsBattling, step.battling) << i;
            EXPECT_EQ(Marker(rows[i])->MarkerInner->IsOn, step.selected[i]) << i;
        }
        EXPECT_EQ(changes, step.changes);
        EXPECT_EQ(cars->GetSelectedItemRenderersTransforms()->size(), step.selection.size());
    }
    // Destruction takes effect with the next frame, hence the frame before the check. With both
    // groups gone nothing asks for map positions any more, so the column must be released.
    engine::Object::Destroy(&map->gameObject());
    Frames(1);
    EXPECT_FALSE(drivers->IsActiveColumn(ColumnName::PositionZ));
}

// Covers text changes within a gap cell as well as the row being given another cell, both without
// publishing the row list again.
TEST_F(CarMarkerTest, ALapDeficitInTheGapShowsOnTheLabelAndFollowsNewGapCells) {
    cars->SetCarItemRenderer("CarMarker");
    auto car = Row(12, "DEV", {100, 0, 50});
    auto row = std::static_pointer_cast<DriverDataVO>(car->Value());
    auto first = std::make_shared<GapVO>(), second = std::make_shared<GapVO>();
    row->SetDriverGapTime(first);
    drivers->SetDriverData2(std::make_shared<RowList>(RowList{car}));
    Frames(2);
    MarkerDriverInfo& label = *Marker(car)->MarkerDriverInfo;
    // Per step (which cell the row holds, the text set on which cell): the label's lapped text.
    struct Step {
        std::shared_ptr<GapVO> held, written;
        const char* text;
        const char* lapped;
    } steps[] = {{first, first, "1L", "1L"},     {first, first, "+4.429", ""}, {second, second, "2L", "2L"},
                 {second, first, "3L", "2L"},    {second, second, "+12 L", "+12 L"}};
    for (const Step& step : steps) {
        // Sets the held cell before the text is written. In the fourth step the row holds the
        // second cell while the first gets "3L"; the label stays at "2L", so it no longer listens
        // to the cell it left.
        row->SetDriverGapTime(step.held);
        step.written->SetText(step.text);
        Frames(1);
        EXPECT_EQ(label.LappedText, step.lapped) << step.text;
        // The deficit's component is switched off with an empty text, not just left blank.
        EXPECT_EQ(label.LappedInfoComponent->gameObject().activeSelf(), *step.lapped != '\0') << step.text;
    }
    EXPECT_EQ(label.LappedLable->text(), "+12L") << "spaces go";
}
