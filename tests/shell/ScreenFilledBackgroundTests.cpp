// The safe area and the screen-filled background: the safe area insets itself by the device's unsafe
// edges in canvas units; a background inside it (at any depth) widens to the screen's logical width
// when it starts and refits from its own offsets after every safe-area change.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "framework/ContextTestSupport.h"
#include "shell/screen/SafeAreaComponent.h"
#include "shell/screen/ScreenFilledBackgroundComponent.h"

namespace {

using namespace frameworktest;
using Quillory::Sprigo::UI::Component::Navigation::ScreenFilledBackgroundComponent;

class ScreenFilledBackgroundTest : public FrameworkTest {
protected:
    std::shared_ptr<Korvane::ScreenModel> model = std::make_shared<Korvane::ScreenModel>();
    engine::GameObject* safeArea = nullptr;

    // A canvas of 400 x 300 units on an 800 x 600 screen, holding a full-stretch safe area.
    engine::GameObject& MakeSafeArea() {
        auto& root = MakeContext("Application", nullptr, [&](TestContext& c) {
            c.singletons = [&](TestContext& t) { t.MapSingleton<Korvane::ScreenModel>(model); };
        });
        engine::GameObject& canvas = engine::GameObject::Create("Canvas", &root.gameObject());
        canvas.AddComponent<engine::Canvas>().SetScaleFactor(Korvane::ScreenModel::HDPI);
        safeArea = &engine::GameObject::Create("SafeArea", &canvas);
        engine::RectOf(*safeArea).SetAnchors({0, 0}, {1, 1});
        safeArea->AddComponent<Korvane::SafeAreaComponent>();
        return *safeArea;
    }
    // Insets the device's safe area so that it is safeWidth canvas units wide, centred.
    void SetSafeWidth(float safeWidth) {
        const float inset = (800 - 2 * safeWidth) / 2;
        engine::Screen::SetSafeArea(engine::Rect(inset, 0, 800 - 2 * inset, 600));
        model->SetSafeArea(engine::ScreenOrientation::Portrait, {0, inset, 0, inset});
    }
};

} // namespace

TEST_F(ScreenFilledBackgroundTest, WidensToTheScreenAndRefitsAfterSafeAreaChanges) {
    auto display = engine::Display::Open({.headless = true, .width = 800, .height = 600}); // 400 logical
    engine::GameObject& safe = MakeSafeArea();
    // A panel narrower than the safe area stands between them: the background widens by the safe
    // area's width, not its parent's.
    engine::GameObject& panel = engine::GameObject::Create("Panel", &safe);
    engine::RectOf(panel).SetSizeDelta({200, 200});
    engine::GameObject& background = engine::GameObject::Create("Background", &panel);
    auto& rect = engine::RectOf(background);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 10});
    rect.SetOffsetMax({0, -10});
    background.AddComponent<ScreenFilledBackgroundComponent>();
    Frames(1);
    EXPECT_FLOAT_EQ(engine::RectOf(safe).rect().width, 400);
    // Per safe-area width: how far the background reaches beyond its own rect on each side.
    struct Case {
        float safeWidth, beyond;
    } cases[] = {{360, 20}, {300, 50}, {400, 0}, {360, 20}};
    for (const Case& c : cases) {
        SetSafeWidth(c.safeWidth);
        Frames(2);
        EXPECT_FLOAT_EQ(engine::RectOf(safe).rect().width, c.safeWidth);
        EXPECT_FLOAT_EQ(rect.offsetMin().x, -c.beyond) << c.safeWidth;
        EXPECT_FLOAT_EQ(rect.offsetMax().x, c.beyond) << c.safeWidth;
        EXPECT_FLOAT_EQ(rect.offsetMin().y, 10);
        EXPECT_FLOAT_EQ(rect.offsetMax().y, -10);
    }
}

TEST_F(ScreenFilledBackgroundTest, SafeAreaInsetsEachEdgeInCanvasUnits) {
    auto display = engine::Display::Open({.headless = true, .width = 800, .height = 600});
    engine::GameObject& safe = MakeSafeArea();
    Frames(1);
    // Device safe rectangle in pixels (origin bottom left) -> offsets in canvas units (half the pixels).
    engine::Screen::SetSafeArea(engine::Rect(40, 20, 700, 520));
    model->SetSafeArea(engine::ScreenOrientation::Portrait, {60, 60, 20, 40});
    Frames(1);
    auto& rect = engine::RectOf(safe);
    EXPECT_FLOAT_EQ(rect.offsetMin().x, 20); // left 40 px
    EXPECT_FLOAT_EQ(rect.offsetMin().y, 10); // bottom 20 px
    EXPECT_FLOAT_EQ(rect.offsetMax().x, -30); // right 800 - 740 px
    EXPECT_FLOAT_EQ(rect.offsetMax().y, -30); // top 600 - 540 px
}

TEST_F(ScreenFilledBackgroundTest, ABackgroundOutsideAnySafeAreaStaysAsItIs) {
    auto display = engine::Display::Open({.headless = true, .width = 800, .height = 600});
    auto& root = MakeContext("Application", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& t) { t.MapSingleton<Korvane::ScreenModel>(model); };
    });
    engine::GameObject& parent = engine::GameObject::Create("Parent", &root.gameObject());
    engine::RectOf(parent).SetSizeDelta({300, 300});
    engine::GameObject& background = engine::GameObject::Create("Background", &parent);
    auto& rect = engine::RectOf(background);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    background.AddComponent<ScreenFilledBackgroundComponent>();
    Frames(2);
    EXPECT_FLOAT_EQ(rect.offsetMin().x, 0);
    EXPECT_FLOAT_EQ(rect.offsetMax().x, 0);
}
