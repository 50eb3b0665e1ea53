// Canvas layers: pop-up layers over later canvases, nested canvases that override sorting,
// world-space canvases drawn and hit through a turning map camera; and nested scroll views sharing
// a drag.
#include "CanvasTestSupport.h"
#include "ScriptedPointer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

#include <cmath>

using namespace engine;
using canvas_test::CanvasFixture;
using canvas_test::ScriptedPointer;

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Red{1, 0, 0, 1};

bool Near(Color32 pixel, Color colour) {
    const Color32 c = colour;
    return std::abs(pixel.r - c.r) + std::abs(pixel.g - c.g) + std::abs(pixel.b - c.b) <= 24;
}

struct CanvasLayersTest : CanvasFixture {
    std::shared_ptr<ScriptedPointer> pointer = std::make_shared<ScriptedPointer>();
    EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();

    CanvasLayersTest() { events.SetInput(pointer); }

    void Drag(Vector2 from, Vector2 to) {
        pointer->position = from;
        pointer->down = pointer->held = true;
        Frame();
        pointer->down = false;
        for (int step = 1; step <= 4; ++step) {
            pointer->position = from + (to - from) * (step / 4.0f);
            Frame();
        }
    }
    void Click(Vector2 at) {
        pointer->position = at;
        pointer->down = pointer->held = true;
        Frame();
        pointer->down = pointer->held = false;
        pointer->up = true;
        Frame();
        pointer->up = false;
    }
    // Screen points are bottom-left; the PNG's rows count from the top.
    Color32 PixelAt(Vector2 at) { return Pixel(static_cast<int>(at.x), 100 - static_cast<int>(at.y) - 1); }
    static Image& Filled(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color colour) {
        auto& image = Child(parent, name, anchorMin, anchorMax).gameObject().AddComponent<Image>();
        image.SetColor(colour);
        return image;
    }
};

} // namespace

TEST_F(CanvasLayersTest, ADropDownListOpensAboveALaterOverlayCanvas) {
    RectTransform& area = Child(root, "Dropdown", {0, 0}, {0, 0});
    area.SetPivot({0, 0});
    area.SetAnchoredPosition({10, 70});
    area.SetSizeDelta({100, 20});
    area.gameObject().AddComponent<Image>();
    auto& dropdown = area.gameObject().AddComponent<Dropdown>();
    dropdown.itemHeight = 20;
    dropdown.AddOptions({"Live", "Replay", "Paused"});
    // A canvas enabled later, sorting above the drop-down's, covers the lower part of the screen.
    GameObject& later = GameObject::Create("Later Overlay");
    later.AddComponent<Canvas>().SetSortingOrder(100);
    Filled(later, "Cover", {0, 0}, {1, 0.6f}, Green);
    Frame();
    ASSERT_TRUE(Near(PixelAt({50, 40}), Green));

    dropdown.Show();
    Frame();
    // The list (items at 50..70, 30..50 and 10..30 px) draws and is hit above the later canvas.
    EXPECT_FALSE(Near(PixelAt({50, 40}), Green));
    Click({50, 40});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
    // The blocker is above the later canvas too: pressing there closes the list without a choice.
    dropdown.Show();
    Frame();
    Click({180, 10});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(CanvasLayersTest, ANestedCanvasThatOverridesSortingDrawsAndIsHitByItsOwnOrder) {
    struct Case {
        bool overrideSorting;
        int order;
        Color top;
    } cases[] = {
        {false, 50, Blue}, // part of its root's tree: under the later canvas whatever its order
        {true, 0, Blue},   // same order: the later enabled canvas is on top
        {true, 5, Red},
        {true, -5, Blue},
    };
    for (const Case& c : cases) {
        GameObject& nested = Child(root, "Nested", {0, 0}, {0.5f, 1}).gameObject();
        auto& layer = nested.AddComponent<Canvas>();
        layer.SetOverrideSorting(c.overrideSorting);
        layer.SetSortingOrder(c.order);
        Image& red = Filled(nested, "Red", {0, 0}, {1, 1}, Red);
        GameObject& later = GameObject::Create("Later");
        later.AddComponent<Canvas>();
        Image& blue = Filled(later, "Blue", {0, 0}, {1, 1}, Blue);
        Frame();
        EXPECT_TRUE(Near(PixelAt({40, 50}), c.top)) << c.overrideSorting << " " << c.order;
        const auto hits = events.RaycastAll({40, 50});
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().graphic, c.top == Red ? static_cast<Graphic*>(&red) : &blue);
        Object::DestroyImmediate(nested);
        Object::DestroyImmediate(later);
    }
}

namespace {

// A map camera over 20 x 10 world units into a 200 x 100 target shown across the whole screen, and a
// driver label lying on the ground: a red panel (with the button) and a blue image on its left.
struct WorldLabelTest : CanvasLayersTest {
    Camera* camera = nullptr;
    GameObject* label = nullptr;
    int clicks = 0;

    WorldLabelTest() {
        GameObject& eye = GameObject::Create("Map Camera");
        Transform::Of(eye).SetPosition({1, 20, -1});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetTargetTexture(RenderTexture::Create(200, 100));
        auto& shown = Child(root, "Map", {0, 0}, {1, 1}).gameObject().AddComponent<RawImage>();
        shown.SetTexture(camera->targetTexture());

        label = &GameObject::Create("Driver Label");
        Transform& place = Transform::Of(*label);
        place.SetPosition({4, 2, 1.5f});
        place.SetLocalScale({0.05f, 0.05f, 0.05f}); // 60 x 30 units: 3 x 1.5 world units
        auto& canvas = label->AddComponent<Canvas>();
        canvas.SetRenderMode(RenderMode::WorldSpace);
        canvas.SetWorldCamera(camera);
        RectOf(*label).SetSizeDelta({60, 30});
        Image& panel = Filled(*label, "Panel", {0, 0}, {1, 1}, Red);
        panel.gameObject().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        auto texture = Texture::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture->SetPixel(x, y, Color32(Blue));
        texture->Apply();
        Filled(panel.gameObject(), "Team Logo", {0, 0}, {0.3f, 1}, Color::white())
            .SetSprite(Sprite::Create(texture));
    }

    // The camera turns about the vertical axis; a map label turns with it to stay upright.
    void Turn(float cameraYaw, float labelYaw) {
        Transform::Of(camera->gameObject()).SetEulerAngles({90, cameraYaw, 0});
        Transform::Of(*label).SetEulerAngles({90, labelYaw, 0});
    }
    // A point of the label (canvas units from its centre) on the screen.
    Vector2 OnScreen(Vector2 local) const {
        return Vector2(camera->WorldToScreenPoint(Transform::Of(*label).TransformPoint({local.x, local.y, 0})));
    }
};

} // namespace

TEST_F(WorldLabelTest, AWorldSpaceLabelIsDrawnThroughATurningCameraAndReceivesClicks) {
    const std::pair<float, float> turns[] = {{0, 0}, {35, 35}, {90, 90}, {200, 200}, {35, 0}, {120, 10}};
    for (const auto& [yaw, labelYaw] : turns) {
        Turn(yaw, labelYaw);
        Frame();
        const Vector2 panel = OnScreen({18, 0}), logo = OnScreen({-24, 0}), outside = OnScreen({0, 40});
        EXPECT_TRUE(Near(PixelAt(panel), Red)) << yaw;
        EXPECT_TRUE(Near(PixelAt(logo), Blue)) << yaw;
        EXPECT_FALSE(Near(PixelAt(outside), Red)) << yaw;
        const int before = clicks;
        Click(logo);
        Click(panel);
        EXPECT_EQ(clicks, before + 2) << yaw;
        Click(outside);
        EXPECT_EQ(clicks, before + 2) << yaw;
        const auto hits = events.RaycastAll(panel);
        ASSERT_GE(hits.size(), 2u);
        EXPECT_EQ(hits.front().gameObject->name(), "Panel");
        EXPECT_EQ(hits.back().gameObject->name(), "Map");
    }
}

TEST_F(CanvasLayersTest, AScrollViewHandsACrossAxisDragToTheScrollViewAboveIt) {
    auto scrolling = [](GameObject& object, RectTransform& content, bool horizontal) -> ScrollRect& {
        object.AddComponent<Image>();
        auto& scroll = object.AddComponent<ScrollRect>();
        scroll.content = &content;
        scroll.horizontal = horizontal;
        scroll.vertical = !horizontal;
        scroll.inertia = false;
        scroll.movementType = ScrollRect::MovementType::Unrestricted;
        return scroll;
    };
    // A page scrolling up and down, and in it a row 40 px high (30..70 on screen) scrolling sideways.
    GameObject& page = Child(root, "Page", {0, 0}, {1, 1}).gameObject();
    RectTransform& pageContent = Child(page, "Page Content", {0, 1}, {1, 1}, {0, -300}, {0, 0});
    scrolling(page, pageContent, false);
    GameObject& row = Child(pageContent.gameObject(), "Row", {0, 1}, {1, 1}, {0, -70}, {0, -30}).gameObject();
    RectTransform& rowContent = Child(row, "Row Content", {0, 0}, {0, 1}, {0, 0}, {600, 0});
    scrolling(row, rowContent, true);
    struct Case {
        Vector2 to;
        Vector2 pageMoved, rowMoved;
    } cases[] = {
        {{100, 80}, {0, 30}, {0, 0}},  // mostly up: the page scrolls
        {{60, 55}, {0, 0}, {-40, 0}},  // mostly sideways: the row scrolls
    };
    for (const Case& c : cases) {
        const Vector2 pageStart = pageContent.anchoredPosition(), rowStart = rowContent.anchoredPosition();
        Drag({100, 50}, c.to);
        EXPECT_EQ(pageContent.anchoredPosition() - pageStart, c.pageMoved) << c.to.x << "," << c.to.y;
        EXPECT_EQ(rowContent.anchoredPosition() - rowStart, c.rowMoved) << c.to.x << "," << c.to.y;
        pointer->held = false;
        pointer->up = true;
        Frame();
        pointer->up = false;
        pageContent.SetAnchoredPosition(pageStart);
        Frame();
    }
}
