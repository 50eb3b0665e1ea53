// The screen-filled background: widened to the screen's logical width beyond its safe area when it
// starts, and refitted from its own offsets after every safe-area change.
#include "engine/canvas/RectTransform.h"
#include "engine/render/Display.h"
#include "framework/ContextTestSupport.h"
#include "shell/screen/ScreenFilledBackgroundComponent.h"

namespace {

using namespace frameworktest;
using Quillory::Sprigo::UI::Component::Navigation::ScreenFilledBackgroundComponent;

class ScreenFilledBackgroundTest : public FrameworkTest {};

} // namespace

TEST_F(ScreenFilledBackgroundTest, WidensToTheScreenAndRefitsAfterSafeAreaChanges) {
    auto display = engine::Display::Open({.headless = true, .width = 800, .height = 600}); // 400 logical
    auto model = std::make_shared<Korvane::ScreenModel>();
    auto& root = MakeContext("Application", nullptr, [&](TestContext& c) {
        c.singletons = [&](TestContext& t) { t.MapSingleton<Korvane::ScreenModel>(model); };
    });
    engine::GameObject& safeArea = engine::GameObject::Create("SafeArea", &root.gameObject());
    engine::RectOf(safeArea).SetSizeDelta({360, 500});
    engine::GameObject& background = engine::GameObject::Create("Background", &safeArea);
    auto& rect = engine::RectOf(background);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 10});
    rect.SetOffsetMax({0, -10});
    background.AddComponent<ScreenFilledBackgroundComponent>();
    Frames(1);
    // Per safe-area width: how far the background reaches beyond it on each side.
    struct Case {
        float safeWidth, beyond;
    } cases[] = {{360, 20}, {300, 50}, {400, 0}, {500, 0}, {360, 20}};
    for (const Case& c : cases) {
        engine::RectOf(safeArea).SetSizeDelta({c.safeWidth, 500});
        model->SetSafeArea(engine::ScreenOrientation::Portrait, {0, 0, 0, (400 - c.safeWidth) / 2});
        Frames(2);
        EXPECT_FLOAT_EQ(rect.offsetMin().x, -c.beyond) << c.safeWidth;
        EXPECT_FLOAT_EQ(rect.offsetMax().x, c.beyond) << c.safeWidth;
        EXPECT_FLOAT_EQ(rect.offsetMin().y, 10);
        EXPECT_FLOAT_EQ(rect.offsetMax().y, -10);
    }
}
