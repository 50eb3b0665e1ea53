// The circuit built from its outline, what it shows for one driver, and the map's spawn of it.
#include "engine/core/GameObject.h"
#include "engine/world/Transform.h"
#include "framework/ContextTestSupport.h"
#include "map/view/CircuitComponent.h"
#include "map/view/CircuitPrefab.h"
#include "map/view/MapComponent.h"
#include "model/cells/SegmentVO.h"
#include "model/cells/TimeVO.h"
#include "model/rows/DriverDataVO.h"

#include <gtest/gtest.h>

namespace {

using namespace frameworktest;
using namespace Korvane;
using Timing::SectorType;

// A square of 12 points: three sectors of two mini-sectors each.
constexpr const char* SquareOutline = R"({
  "Name": "Square", "Bounds": {"MinX": -1000, "MinY": -500, "MaxX": 1000, "MaxY": 500},
  "StartPoint": {"Point": 0, "X": -1000, "Y": -500},
  "Points": [[-1000,-500,0],[0,-500,0],[1000,-500,0],[1000,0,0],[1000,500,0],[500,500,0],
             [0,500,0],[-500,500,0],[-1000,500,0],[-1000,250,0],[-1000,0,0],[-1000,-250,0]],
  "Sectors": [
    {"Number": 1, "Start": 0, "End": 4, "Segments": [{"Number": 0, "Start": 0, "End": 2}, {"Number": 1, "Start": 2, "End": 4}]},
    {"Number": 2, "Start": 4, "End": 8, "Segments": [{"Number": 0, "Start": 4, "End": 6}, {"Number": 1, "Start": 6, "End": 8}]},
    {"Number": 3, "Start": 8, "End": 0, "Segments": [{"Number": 0, "Start": 8, "End": 10}, {"Number": 1, "Start": 10, "End": 0}]}],
  "SpeedTraps": [{"Point": 11, "X": -1000, "Y": -250, "Name": "FL"}],
  "Corners": [{"Point": 2, "X": 1000, "Y": -500, "Number": 1}]
})";

// A negative count gives a sector with no segment list at all, which is a different case from 0,
// an empty list.
std::shared_ptr<Timing::SectorTimeVO> SectorWith(int segments) {
    auto sector = Timing::SectorTimeVO::InstanceOf();
    if (segments < 0) return sector;
    auto list = std::make_shared<Timing::SectorTimeVO::SegmentList>();
    for (int i = 0; i < segments; ++i)
        list->push_back(Timing::SegmentVOHolder::InstanceOf(Timing::SegmentVO::InstanceOf()));
    sector->SetSegmentVO(list);
    return sector;
}

std::shared_ptr<Timing::DriverDataVO> Driver(int s1, int s2, int s3) {
    auto driver = Timing::DriverDataVO::InstanceOf();
    driver->SetSectorTime1(SectorWith(s1)).SetSectorTime2(SectorWith(s2)).SetSectorTime3(SectorWith(s3));
    return driver;
}

class CircuitTest : public FrameworkTest {
protected:
    // Each call builds a new circuit under a new parent. The scene owns it; the caller gets only a
    // reference.
    CircuitComponent& Circuit() {
        auto& parent = engine::GameObject::Create("Parent");
        auto* root = CircuitPrefab::FromOutline(SquareOutline, "square", parent);
        return *root->GetComponent<CircuitComponent>();
    }
};

TEST_F(CircuitTest, TheOutlineGivesTheCircuitItsPartsAndBound) {
    auto& circuit = Circuit();
    EXPECT_EQ(circuit.Sectors().size(), 3u);
    EXPECT_EQ(circuit.Segments().size(), 6u);
    EXPECT_EQ(circuit.SpeedTraps().size(), 1u);
    EXPECT_EQ(circuit.CornerLabels().size(), 1u);
    // The outline spans 2000 by 1000, so the longer side gives 2000 / 2 = 1000, and the margin of
    // 700 comes on top.
    EXPECT_FLOAT_EQ(circuit.BoundsRadius, 1000 + 700) << "half the longer side and a margin";
    ASSERT_NE(circuit.StartPoint(), nullptr);
    EXPECT_FLOAT_EQ(circuit.StartPoint()->position().z, -500) << "the feed's y is the map's z";
}

// The outline has two mini-sectors in each sector, so a driver matches only with the counts 2, 2,
// 2. One sector that differs switches the whole circuit to the coarse view, not just that sector.
TEST_F(CircuitTest, MatchingSegmentListsShowMiniSectorsElseTheThreeSectors) {
    const struct Case {
        const char* name;
        int s1, s2, s3;
        bool segments;
    } cases[] = {
        {"every sector matches", 2, 2, 2, true},
        {"one sector has a segment too many", 2, 3, 2, false},
        {"one sector has no segment list", 2, 2, -1, false},
    };
    // One circuit serves all the cases, and their order matters: the first fills the mini-sectors,
    // so the second also proves that they are withdrawn when the lists stop matching.
    auto& circuit = Circuit();
    for (const auto& c : cases) {
        auto driver = Driver(c.s1, c.s2, c.s3);
        circuit.SetSelectedDriver(driver, true);
        // A mini-sector counts as shown only if it is active and has data, whereas sectors are
        // judged by their data alone. With counts 2, 3, 2 the result must be 0 mini-sectors and 3
        // sectors.
        int shownSegments = 0, sectorsWithData = 0;
        for (const auto& segment : circuit.Segments())
            if (segment->gameObject().activeSelf() && segment->Data()) ++shownSegments;
        for (const auto& sector : circuit.Sectors())
            if (sector->Data()) ++sectorsWithData;
        EXPECT_EQ(shownSegments, c.segments ? 6 : 0) << c.name;
        EXPECT_EQ(sectorsWithData, c.segments ? 0 : 3) << c.name;
    }
    // The last case left data in all three sectors, so the null check below cannot pass merely
    // because they were empty from the start.
    circuit.SetSelectedDriver(nullptr);
    for (const auto& sector : circuit.Sectors()) {
        EXPECT_EQ(sector->Data(), nullptr) << "no driver clears the sectors";
    }
}

// Puts a map on a page whose context hands out this fixture's view model, so a test drives the map
// by changing `view` and reads the outcome from `map`.
class MapSpawnTest : public FrameworkTest {
protected:
    void SetUp() override {
        page = &MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) { c.MapSingleton<MapViewModel>(view); };
        });
        // The context gets a frame to set up its mappings before the map is attached beneath it.
        Frames(1);
        map = &engine::GameObject::Create("Map", &page->gameObject()).AddComponent<MapComponent>();
        Frames(1);
    }
    // Only the id and the path of the outline are filled in; the outline itself is read when the
    // map spawns the circuit.
    std::shared_ptr<CircuitAsset> Asset(std::string id, std::string outline) {
        auto asset = std::make_shared<CircuitAsset>();
        asset->AssetID = std::move(id);
        asset->Outline = std::move(outline);
        return asset;
    }
    std::shared_ptr<MapViewModel> view = std::make_shared<MapViewModel>();
    TestContext* page = nullptr;
    MapComponent* map = nullptr;
};

TEST_F(MapSpawnTest, ACircuitSpawnsFromItsAssetAndAFailedOneLeavesNoRadius) {
    // Nothing is called on the map itself: it picks up the new asset from the view model, and the
    // circuit is there after the next frame.
    view->SetCircuitAsset(Asset("velmora", "circuits/velmora.json"));
    Frames(1);
    ASSERT_NE(map->Circuit(), nullptr);
    // The circuit's own radius is 8224.5 + 700 = 8924.5, with the same margin as for the square
    // outline; the map adds 250, which makes 9174.5.
    EXPECT_FLOAT_EQ(map->CircuitRadius(), 8224.5f + 700 + 250) << "the circuit's bound plus the padding";
    ASSERT_NE(map->CurrentDollyState(), nullptr);
    EXPECT_NEAR(map->CurrentDollyState()->Centre().x, -0.5f, 1e-3) << "the middle of the circuit's bounds";

    // The failure comes after a good circuit on purpose. The old circuit must be gone and its
    // radius back to 0, so that nothing goes on using the size of a circuit no longer shown.
    view->SetCircuitAsset(Asset("broken", "no/such/outline.json"));
    Frames(1);
    EXPECT_EQ(map->Circuit(), nullptr);
    EXPECT_EQ(map->CircuitRadius(), 0);
    // One failed spawn logs one error: the frame that follows the change must not try again and
    // again.
    EXPECT_EQ(CountLogged(engine::LogType::Error, "SpawnCircuit()"), 1);
}

} // namespace
