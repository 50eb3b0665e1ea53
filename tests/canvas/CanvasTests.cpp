/*
 * Checks canvas layout and drawing on a headless 200 x 100 display: rect geometry first, then
 * scaling, group alpha, masks, sliced and filled images, and render textures. The tests build
 * rects under the fixture's canvas, step a frame and compare single pixels, or read the computed
 * rects directly. Two vertical directions meet here: layout counts y from the bottom, while Pixel
 * counts rows from the top, so a point at height h is in row 99 - h. The last test compares cached
 * geometry with a chain built fresh from the same values.
 */
#include "CanvasTestSupport.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/render/RenderTexture.h"

#include <functional>

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// One child's layout values with the rect expected under two parent sizes, which shows what
// follows the parent and what stays fixed.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect parent400x200; // world rect under a 400x200 parent at the origin
    Rect parent200x100;
};

} // namespace

TEST_F(CanvasFixture, AnchorsPivotAndOffsetsPlaceChildrenAtEveryParentSize) {
    // The size is the anchor span times the parent's size plus sizeDelta, and the pivot sits at
    // anchoredPosition from its place between the anchors. For the stretched case, the width is
    // 400 - 20 = 380 and the centre stays at 200, so x is 200 - 190 = 10. For the top-right case,
    // the pivot is at 400 - 5 = 395 and the left edge at 395 - 30 = 365.
    const RectCase cases[] = {
        {"centred fixed",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {40, 20},
         {180, 90, 40, 20},
         {80, 40, 40, 20}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {10, 5, 380, 190},
         {10, 5, 180, 90}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {30, 10},
         {365, 185, 30, 10},
         {165, 85, 30, 10}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 12}, {0, 4, 400, 12}, {0, 4, 200, 12}},
        {"left half, pivot left",
         {0, 0},
         {0.5f, 1},
         {0, 0.5f},
         {10, 0},
         {-10, 0},
         {10, 0, 190, 200},
         {10, 0, 90, 100}},
    };
    // With anchors and pivot at zero and no parent of its own, this rect starts at the origin, so
    // the children's world rects equal their positions inside it.
    RectTransform& parent = RectOf(GameObject::Create("Parent"));
    parent.SetAnchors({0, 0}, {0, 0});
    parent.SetPivot({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = RectOf(GameObject::Create(c.name, &parent.gameObject()));
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchoredPosition);
        child.SetSizeDelta(c.sizeDelta);
        parent.SetSizeDelta({400, 200});
        EXPECT_EQ(child.worldRect(), c.parent400x200);
        // The same child is kept while its parent shrinks, so a rect left over from the first size
        // would show up here.
        parent.SetSizeDelta({200, 100});
        EXPECT_EQ(child.worldRect(), c.parent200x100);
        // Offsets are the corners' distances from their anchors, and setting them round-trips.
        const Vector2 offsetMin = child.offsetMin(), offsetMax = child.offsetMax();
        // Both offsets were read before either is written, since writing one corner may change the
        // values the other is derived from. In the stretched case they are (10, 5) and (-10, -5).
        child.SetOffsetMin(offsetMin);
        child.SetOffsetMax(offsetMax);
        EXPECT_EQ(child.worldRect(), c.parent200x100);
        // Nothing in this chain is scaled, so the local width equals the world width.
        EXPECT_EQ(child.rect().width, c.parent200x100.width);
    }
}

TEST_F(CanvasFixture, ResizingAParentNotifiesStretchedChildrenOnly) {
    RectTransform& parent = Child(root, "Parent", {0, 0}, {0, 0});
    parent.SetSizeDelta({100, 50});
    RectTransform& stretched = Child(parent.gameObject(), "Stretched", {0, 0}, {1, 1});
    RectTransform& fixed = RectOf(GameObject::Create("Fixed", &parent.gameObject()));
    int stretchedCalls = 0, fixedCalls = 0;
    // The listeners are attached after the setup, so only the two changes below are counted.
    stretched.dimensionsChanged.AddListener([&] { ++stretchedCalls; });
    fixed.dimensionsChanged.AddListener([&] { ++fixedCalls; });
    // Widening the parent by 20 widens the stretched child and notifies it once. The move after it
    // changes no size, so the count has to stay at 1.
    parent.SetSizeDelta({120, 50});
    parent.SetAnchoredPosition({3, 3});
    EXPECT_EQ(stretchedCalls, 1);
    EXPECT_EQ(fixedCalls, 0);
}

TEST_F(CanvasFixture, ScalerFollowsTheScreenAgainstItsReferenceResolution) {
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {100, 50};
    // At 400 x 100 against 100 x 50 the ratios are 4 for the width and 2 for the height. A match
    // of 0 takes the width's, 1 the height's, and 0.5 their geometric mean, the square root of 8
    // or 2.828. Expand takes the smaller ratio and Shrink the larger.
    struct Case {
        int width, height;
        float match;
        CanvasScaler::ScreenMatchMode mode;
        float factor;
    } cases[] = {
        {200, 100, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2},
        {400, 100, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 4},
        {400, 100, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2},
        {400, 100, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2.828427f},
        {400, 100, 0, CanvasScaler::ScreenMatchMode::Expand, 2},
        {400, 100, 0, CanvasScaler::ScreenMatchMode::Shrink, 4},
    };
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        scaler.screenMatchMode = c.mode;
        Frame();
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-4);
        // The canvas's own rect is in canvas units and shrinks as the factor grows: 400 / 2.828 is
        // about 141.4. Its world rect is in pixels and covers the screen at any factor.
        EXPECT_NEAR(canvas.rectTransform().rect().width, c.width / c.factor, 1e-3);
        EXPECT_EQ(canvas.rectTransform().worldRect(), Rect(0, 0, float(c.width), float(c.height)));
    }
    // The screen is still 400 x 100 from the last case, and the factor must now ignore it.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    Frame();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f);
}

TEST_F(CanvasFixture, CanvasUnitsScaleToPixelsOnScreen) {
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.scaleFactor = 2;
    RectTransform& box = Child(root, "Box", {0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetSizeDelta({10, 10});
    box.SetAnchoredPosition({5, 5}); // 10..30 px from the left and bottom
    box.gameObject().AddComponent<Image>().SetColor(Color::red());
    Frame();
    // Row 79 is 20 px above the bottom, inside the box's 10..30. Column 35 lies right of the box,
    // and row 65, 34 px up, lies above it.
    EXPECT_EQ(Pixel(20, 79), Color32(255, 0, 0, 255));
    EXPECT_NE(Pixel(35, 79), Color32(255, 0, 0, 255));
    EXPECT_NE(Pixel(20, 65), Color32(255, 0, 0, 255));
}

TEST_F(CanvasFixture, NestedCanvasGroupsMultiplyTheirAlpha) {
    // Over black, the red channel of a white image reads directly as its alpha.
    display->SetBackground(Color::black());
    RectTransform& outer = Child(root, "Outer", {0, 0}, {1, 1});
    auto& outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    RectTransform& inner = Child(outer.gameObject(), "Inner", {0, 0}, {0.5f, 1});
    inner.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.gameObject().AddComponent<Image>().SetColor(Color::white());
    RectTransform& alone = Child(outer.gameObject(), "Alone", {0.5f, 0}, {1, 1});
    alone.gameObject().AddComponent<Image>().SetColor(Color::white());
    Frame();
    // The inner image has 0.5 * 0.5 = 0.25 of 255, about 64; its sibling is under the outer group
    // alone and has about 128. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(Pixel(50, 50).r, 64, 1);
    EXPECT_NEAR(Pixel(150, 50).r, 128, 1);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner.gameObject()), 0.25f);
    outerGroup.SetAlpha(0);
    Frame();
    EXPECT_EQ(Pixel(150, 50), Color32(0, 0, 0, 255));
}

TEST_F(CanvasFixture, RectMaskClipsItsSubtreeAndIntersectsNestedMasks) {
    display->SetBackground(Color::black());
    // The mask covers columns 0..100. Wide is twice as wide and would reach 200. Inner masks the
    // lower half, heights 0..50, and Tall would span columns 50..300 and heights 0..100, so only
    // columns 50..100 of the lower half may show blue.
    RectTransform& mask = Child(root, "Mask", {0, 0}, {0.5f, 1});
    mask.gameObject().AddComponent<RectMask2D>();
    RectTransform& wide = Child(mask.gameObject(), "Wide", {0, 0}, {2, 1});
    wide.gameObject().AddComponent<Image>().SetColor(Color::green());
    RectTransform& inner = Child(mask.gameObject(), "Inner", {0, 0}, {1, 0.5f});
    inner.gameObject().AddComponent<RectMask2D>();
    RectTransform& tall = Child(inner.gameObject(), "Tall", {0.5f, 0}, {3, 2});
    tall.gameObject().AddComponent<Image>().SetColor(Color::blue());
    Frame();
    EXPECT_EQ(Pixel(20, 20), Color32(0, 255, 0, 255));
    // Inside Wide but outside the mask, so the background stays.
    EXPECT_EQ(Pixel(150, 20), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(70, 80), Color32(0, 0, 255, 255));
    // Tall reaches this point, but the inner mask cuts it at height 50, leaving the green of Wide.
    EXPECT_EQ(Pixel(70, 30), Color32(0, 255, 0, 255));
    // Inside Tall and at the inner mask's height, but to the right of both masks.
    EXPECT_EQ(Pixel(120, 80), Color32(0, 0, 0, 255));
    // These points count y from the bottom, unlike Pixel: height 20 is within the inner mask and
    // height 70 is above it.
    EXPECT_TRUE(RectMask2D::PassesMasks(tall.gameObject(), {70, 20}));
    EXPECT_FALSE(RectMask2D::PassesMasks(tall.gameObject(), {70, 70}));
}

TEST_F(CanvasFixture, SlicedImageKeepsItsBordersAndStretchesItsCentre) {
    display->SetBackground(Color::black());
    // 9x9 texture: a red 3-pixel frame around a white centre.
    auto texture = Texture::Create(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            texture->SetPixel(x, y,
                              (x < 3 || x > 5 || y < 3 || y > 5) ? Color32(255, 0, 0, 255)
                                                                 : Color32(255, 255, 255, 255));
    // Point sampling keeps red and white from blending at the border, so the exact comparisons
    // below can hold.
    texture->SetFilterMode(FilterMode::Point);
    // At 25 pixels per unit against the canvas's 100, each sprite pixel covers 4 canvas units.
    auto sprite = Sprite::Create(texture, texture->rect(), {0.5f, 0.5f}, 25, {3, 3, 3, 3});
    // The box spans 10..190 across and 10..90 up. Borders of 3 sprite pixels at 4 units each are
    // 12 px, so the left one covers 10..22 and the right one 178..190; stretching the borders
    // along with the box would make them 60 px wide.
    RectTransform& box = Child(root, "Box", {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    auto& image = box.gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    Frame();
    EXPECT_EQ(Pixel(11, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(20, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(100, 50), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(186, 50), Color32(255, 0, 0, 255));
    // Row 88 is 11 px above the bottom, in the lower border of 10..22; row 75 is 24 px up, already
    // in the centre.
    EXPECT_EQ(Pixel(100, 88), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(100, 75), Color32(255, 255, 255, 255));
    // Without its centre the image draws only the frame, and the background shows through.
    image.SetFillCenter(false);
    Frame();
    EXPECT_EQ(Pixel(100, 50), Color32(0, 0, 0, 255));
}

TEST_F(CanvasFixture, FilledImagesShowTheirAmountByMethodAndOrigin) {
    display->SetBackground(Color::black());
    RectTransform& box = Child(root, "Box", {0, 0}, {1, 1});
    auto& image = box.gameObject().AddComponent<Image>();
    image.SetColor(Color::white());
    image.SetType(Image::Type::Filled);
    // Each case names one pixel that must be filled and one that must not. A horizontal 0.25 of
    // 200 px fills columns 0..50 from origin 0, so 40 is on and 60 is off; from origin 1 it fills
    // 150..200, so 160 is on and 140 is off.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        int onX, onY, offX, offY; // pixel coordinates from the top-left
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, true, 40, 50, 60, 50},
        {Image::FillMethod::Horizontal, 1, 0.25f, true, 160, 50, 140, 50},
        {Image::FillMethod::Vertical, 0, 0.5f, true, 100, 80, 100, 20},
        {Image::FillMethod::Vertical, 1, 0.5f, true, 100, 20, 100, 80},
        // Clockwise from the bottom, a quarter covers the lower-left quadrant.
        {Image::FillMethod::Radial360, 0, 0.25f, true, 40, 90, 160, 90},
        {Image::FillMethod::Radial360, 0, 0.25f, false, 160, 90, 40, 90},
        {Image::FillMethod::Radial360, 2, 0.5f, true, 180, 50, 20, 50},
        {Image::FillMethod::Radial90, 0, 0.5f, true, 10, 5, 190, 95},
        {Image::FillMethod::Radial180, 0, 0.5f, true, 10, 50, 190, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin << " amount " << c.amount);
        // One image serves all the cases, so all four settings are written each time and none
        // carries over.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        Frame();
        EXPECT_EQ(Pixel(c.onX, c.onY), Color32(255, 255, 255, 255));
        EXPECT_EQ(Pixel(c.offX, c.offY), Color32(0, 0, 0, 255));
    }
}

TEST_F(CanvasFixture, RawImageShowsARenderTextureThroughItsUvRect) {
    display->SetBackground(Color::black());
    auto target = RenderTexture::Create(20, 20);
    DrawList inner;
    inner.Fill({0, 0, 20, 10}, {255, 0, 0, 255});  // top half red
    inner.Fill({0, 10, 20, 10}, {0, 0, 255, 255}); // bottom half blue
    // The target has to be drawn before the frame that samples it. Its top half must come out at
    // the top of the screen, which catches a flipped render texture.
    display->device().DrawInto(*target, inner, Color::clear());
    RectTransform& box = Child(root, "Map", {0, 0}, {1, 1});
    auto& raw = box.gameObject().AddComponent<RawImage>();
    raw.SetTexture(target);
    Frame();
    EXPECT_EQ(Pixel(100, 20), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(100, 80), Color32(0, 0, 255, 255));
    // UV y counts from the bottom, unlike the draw list's rows, so 0..0.5 selects the blue half
    // and row 20 turns from red to blue.
    raw.SetUvRect({0, 0, 1, 0.5f}); // the bottom half fills the rect
    Frame();
    EXPECT_EQ(Pixel(100, 20), Color32(0, 0, 255, 255));
}

namespace {

// A chain outer > middle > inner; the inner rect sits at the middle's top-right corner.
struct Chain {
    // The layout values live apart from the pointers to the rects, so copying a chain copies its
    // settings, and Build on the copy then creates rects of its own.
    Vector2 outerPosition{20, 10}, outerSize{120, 60}, outerPivot{0.5f, 0.5f};
    Vector3 outerScale{1, 1, 1};
    float outerDegrees = 0;
    RectTransform *outer = nullptr, *middle = nullptr, *inner = nullptr;

    void Build(GameObject& parent) {
        outer = &RectOf(GameObject::Create("Outer", &parent));
        middle = &CanvasFixture::Child(outer->gameObject(), "Middle", {0, 0}, {1, 1}, {5, 5}, {-5, -5});
        inner = &CanvasFixture::Child(middle->gameObject(), "Inner", {1, 1}, {1, 1});
        inner->SetSizeDelta({10, 10});
        Apply();
    }
    // Writes only to the outer rect. Middle and inner keep what Build gave them, so a change in
    // the inner world rect can only come from above.
    void Apply() {
        outer->SetPivot(outerPivot);
        outer->SetAnchoredPosition(outerPosition);
        outer->SetSizeDelta(outerSize);
        outer->SetLocalScale(outerScale);
        outer->SetLocalEulerAngles({0, 0, outerDegrees});
    }
};

} // namespace

// The geometry cached on each rect follows every change above it (checked against a chain built
// fresh with the same values).
TEST_F(CanvasFixture, CachedGeometryFollowsEveryChangeAbove) {
    Chain used;
    used.Build(root);
    (void)used.inner->worldRect(); // fill the caches
    // The changes add up, since each one edits the same chain: the last step rotates an outer rect
    // that has already been moved, resized, given a new pivot and scaled.
    const std::function<void(Chain&)> changes[] = {
        [](Chain& c) { c.outerPosition = {-30, 25}; },
        [](Chain& c) { c.outerSize = {80, 90}; },
        [](Chain& c) { c.outerPivot = {0, 1}; },
        [](Chain& c) { c.outerScale = {2, 2, 1}; },
        [](Chain& c) { c.outerDegrees = 30; },
    };
    int step = 0;
    for (const auto& change : changes) {
        change(used);
        used.Apply();
        // The copy still points at the used chain's rects until Build replaces all three pointers,
        // so Build has to come before anything else is done with it.
        Chain fresh = used;
        fresh.Build(root);
        const Rect expected = fresh.inner->worldRect();
        const Rect got = used.inner->worldRect();
        EXPECT_NEAR(got.x, expected.x, 1e-3) << step;
        EXPECT_NEAR(got.y, expected.y, 1e-3) << step;
        EXPECT_NEAR(got.width, expected.width, 1e-3) << step;
        EXPECT_NEAR(got.height, expected.height, 1e-3) << step;
        // Removes the comparison chain with its children, so that they do not pile up under the
        // root from step to step.
        Object::DestroyImmediate(&fresh.outer->gameObject());
        ++step;
    }
    // Moved under another parent, the rect maps through its new parent.
    RectTransform& other = Child(root, "Other", {0, 0}, {0, 0});
    other.SetAnchoredPosition({100, 0});
    const Rect before = used.inner->worldRect();
    used.middle->gameObject().SetParent(&other.gameObject());
    EXPECT_NE(used.inner->worldRect(), before);
    // The read after this move fills the cache under the new parent. Moving that parent another 10
    // units must then shift the inner rect by 10, although it sits two levels below and was not
    // touched itself.
    other.SetAnchoredPosition({110, 0});
    const Rect moved = used.inner->worldRect();
    other.SetAnchoredPosition({120, 0});
    EXPECT_NEAR(used.inner->worldRect().x - moved.x, 10, 1e-3);
}
