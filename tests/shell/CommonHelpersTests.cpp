// The small UI helpers of page templates: the placers, the mesh graphic's fit, the pointer override,
// the glyph pre-cacher and the click analytics of a button.
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/GameObject.h"
#include "engine/world/Mesh.h"
#include "framework/ContextTestSupport.h"
#include "shell/helpers/FontPrecache.h"
#include "shell/helpers/LayoutPositioners.h"
#include "shell/helpers/MeshGraphic.h"
#include "shell/helpers/OverrideBaseInput.h"

#include <algorithm>

namespace {

using namespace Korvane;

class CommonHelpersTest : public frameworktest::FrameworkTest {
protected:
    static engine::GameObject& Sized(const char* name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::Create(name, parent);
        engine::RectOf(object).SetSizeDelta(size);
        return object;
    }
};

// While the left neighbour is active, x is its position plus its width: 30 + 120 = 150. When it is
// inactive, x falls back to 0.
TEST_F(CommonHelpersTest, APositionerFollowsItsLeftNeighbourWhileItIsActive) {
    auto& row = Sized("Row", {400, 40});
    auto& left = Sized("Left", {120, 40}, &row);
    engine::RectOf(left).SetAnchoredPosition({30, 0});
    auto& right = Sized("Right", {80, 40}, &row);
    engine::RectOf(right).SetAnchoredPosition({0, 7});
    {
        engine::ConstructionScope scope; // the field is set before it wakes, as a template's would be
        right.AddComponent<HorizontalLayoutPositioner>().FollowSibling = true; // takes the previous sibling
    }
    // The second `true` shows that the position is worked out again when the neighbour returns,
    // not just once at the start.
    for (bool active : {true, false, true}) {
        left.SetActive(active);
        Frames(1);
        EXPECT_EQ(engine::RectOf(right).anchoredPosition().x, active ? 150 : 0) << active;
        EXPECT_EQ(engine::RectOf(right).anchoredPosition().y, 7) << "its own y is kept";
    }
}

// The content's width becomes the sum of its children, 100 + 50 = 150, and the cell's a quarter of
// the viewport, 300 * 0.25 = 75. The height of 33 on both must survive, as these helpers set the
// width alone.
TEST_F(CommonHelpersTest, SizesComeFromTheChildrenOrFromAShareOfAnotherRect) {
    auto& content = Sized("Content", {10, 33});
    Sized("A", {100, 20}, &content);
    Sized("B", {50, 20}, &content).SetActive(false); // inactive children count too
    content.AddComponent<MatchContentSize>().matchWidth = true;
    auto& viewport = Sized("Viewport", {300, 50});
    auto& cell = Sized("Cell", {10, 33});
    auto& relative = cell.AddComponent<RelativeWidth>();
    relative.RelativeTo = &engine::RectOf(viewport);
    relative.Ratio = 0.25f;
    Frames(1);
    EXPECT_EQ(engine::RectOf(content).sizeDelta(), (engine::Vector2{150, 33}));
    EXPECT_EQ(engine::RectOf(cell).sizeDelta(), (engine::Vector2{75, 33}));
    // With both anchors at the same x, the size delta is the width itself, whatever the width of
    // the parent.
    EXPECT_EQ(engine::RectOf(cell).anchorMin().x, 0);
    EXPECT_EQ(engine::RectOf(cell).anchorMax().x, 0);
}

// One scale serves both axes, the largest at which the mesh still fits. A 2 by 1 mesh in the 100
// by 100 rect is scaled by 50 to 100 by 50, so it fills x from -50 to 50 and is centred on y from
// -25 to 25. The 4 by 4 mesh is scaled by 25 and fills the rect.
TEST_F(CommonHelpersTest, AMeshKeepsItsShapeAndIsCentredAcrossItsShorterSide) {
    struct Case {
        float meshWidth, meshHeight;
        float minX, maxX, minY, maxY;
    } cases[] = {
        {2, 1, -50, 50, -25, 25}, // wider than the square rect
        {1, 2, -25, 25, -50, 50},
        {4, 4, -50, 50, -50, 50},
    };
    for (const Case& c : cases) {
        auto& object = Sized("Mesh", {100, 100});
        auto& graphic = object.AddComponent<MeshGraphic>();
        auto mesh = engine::Mesh::Create();
        // A rectangle with one corner at the origin, so centring has to move it. Its two triangles
        // share a diagonal, hence four vertices and six indices.
        mesh->SetVertices({{0, 0, 0}, {c.meshWidth, 0, 0}, {c.meshWidth, c.meshHeight, 0}, {0, c.meshHeight, 0}});
        mesh->SetTriangles({0, 1, 2, 2, 3, 0});
        graphic.SetMesh(mesh);
        engine::VertexHelper vh;
        graphic.BuildVertices(vh);
        // An ASSERT and not an EXPECT, because the four vertices are indexed below.
        ASSERT_EQ(vh.currentVertCount(), 4);
        EXPECT_EQ(vh.currentIndexCount(), 6);
        const auto& v = vh.vertices();
        auto [minX, maxX] = std::minmax({v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x});
        auto [minY, maxY] = std::minmax({v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y});
        EXPECT_FLOAT_EQ(minX, c.minX) << c.meshWidth << "x" << c.meshHeight;
        EXPECT_FLOAT_EQ(maxX, c.maxX);
        EXPECT_FLOAT_EQ(minY, c.minY);
        EXPECT_FLOAT_EQ(maxY, c.maxY);
        engine::Object::DestroyImmediate(object);
    }
    // A graphic that was given no mesh must cope with being built.
    auto& empty = Sized("Empty", {100, 100});
    engine::VertexHelper vh;
    empty.AddComponent<MeshGraphic>().BuildVertices(vh);
    EXPECT_EQ(vh.currentVertCount(), 0) << "no mesh draws nothing";
}

TEST_F(CommonHelpersTest, APointerOutOfTheWorldReadsOffScreenUntilItMovesThreeFramesLater) {
    std::int64_t frame = 0;
    engine::Vector2 pointer{10, 10};
    // Pointer and frame number come from callbacks, so the test moves both by changing its locals.
    OverrideBaseInput input([&] { return pointer; }, [&] { return frame; });
    EXPECT_EQ(input.mousePosition(), pointer);
    frame = 10;
    input.SetIsOutOfTheWorld(false); // any value enters the state
    EXPECT_TRUE(input.isOutOfTheWorld());
    // The state begins at frame 10. Moves at 10, 11 and 12 come too early to end it, and at 13 the
    // wait is over but the pointer rests. By then it stands at x 25 instead of 10, so a move
    // counts against the last read and not against the place where the state began. The move at 14
    // ends it.
    struct Step {
        std::int64_t frame;
        bool moves;
        bool real;
    } steps[] = {{10, true, false}, {11, true, false}, {12, true, false}, {13, false, false}, {14, true, true}};
    for (const Step& s : steps) {
        frame = s.frame;
        if (s.moves) pointer.x += 5;
        const engine::Vector2 read = input.mousePosition();
        EXPECT_EQ(read, s.real ? pointer : engine::Vector2(-1, -1)) << "frame " << s.frame;
    }
    EXPECT_FALSE(input.isOutOfTheWorld()) << "the move ended the state";
}

// Sizes form the outer loop and styles the inner one, so the four requests are 0 normal, 0 bold,
// 12 normal and 12 bold. The sizes 51 and -1 are out of range and left out.
TEST_F(CommonHelpersTest, ThePrecacheAsksForEverySizeInRangeAndStyle) {
    auto& object = engine::GameObject::Create("Fonts");
    auto& precache = object.AddComponent<FontPrecache>();
    // The fields can still be filled after the component is added, because the requests are made
    // during the first frame.
    precache.Fonts = {engine::Font::Condensed(), nullptr};
    precache.fontSizes = {0, 12, 51, -1};
    precache.fontStyles = {engine::FontStyle::Normal, engine::FontStyle::Bold};
    Frames(1);
    ASSERT_EQ(precache.Requests().size(), 4u) << "two sizes in range, two styles, the absent font skipped";
    EXPECT_EQ(precache.Requests()[1].size, 0);
    EXPECT_EQ(precache.Requests()[1].style, engine::FontStyle::Bold);
    EXPECT_EQ(precache.Requests()[3].size, 12);

    // With nothing but a font set, the component's own defaults supply one size and one style,
    // hence a single request.
    auto& defaults = engine::GameObject::Create("Defaults").AddComponent<FontPrecache>();
    defaults.Fonts = {engine::Font::Condensed()};
    Frames(1);
    ASSERT_EQ(defaults.Requests().size(), 1u) << "the default size and style";
    EXPECT_EQ(defaults.Requests()[0].style, engine::FontStyle::Normal);
}

} // namespace
