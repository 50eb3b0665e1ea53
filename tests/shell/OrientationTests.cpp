// The orientation canvases: a switcher shows the canvas of its rect's shape (and, in the device form, of
// the device class), and an orientation-dependent canvas follows the screen model.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "framework/ContextTestSupport.h"
#include "shell/orientation/DeviceReactiveDynamicOrientationSwitcher.h"
#include "shell/orientation/OrientationDependentCanvas.h"
#include "shell/screen/ScreenModel.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace {

using namespace Korvane;
using engine::ScreenOrientation;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;

class OrientationTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        // Each prototype gives its root a rect and its own registered name; that name is what
        // Shown later reports.
        for (const char* name : {"Tall", "Wide", "TabletTall", "TabletWide", "SecondTall"})
            PrototypeRegistry::Register(name, [name](engine::GameObject& root) {
                engine::RectOf(root);
                root.SetName(name);
            });
    }
    void TearDown() override {
        // The registry and the screen are reached through static calls, so names and screen
        // settings left behind would reach the next test.
        for (const char* name : {"Tall", "Wide", "TabletTall", "TabletWide", "SecondTall"})
            PrototypeRegistry::Unregister(name);
        engine::Screen::Reset();
        FrameworkTest::TearDown();
    }
    // The object starts upright at 360 by 640, and the prototypes are set before a frame has run,
    // so the first build already sees them.
    template <class Switcher> Switcher& Make(std::vector<OrientationCanvasPrototype> prototypes) {
        auto& object = engine::GameObject::Create("Switcher");
        engine::RectOf(object).SetSizeDelta({360, 640});
        auto& switcher = object.AddComponent<Switcher>();
        switcher.CanvasPrototypes = std::move(prototypes);
        return switcher;
    }
    static std::string Shown(const DynamicOrientationSwitcher& switcher) {
        // No canvas reads as an empty text, which lets a table expect "" for an empty screen.
        return switcher.Instance() ? switcher.Instance()->gameObject().name() : "";
    }
    static int Children(const DynamicOrientationSwitcher& switcher) {
        return switcher.gameObject().childCount();
    }
};

const std::vector<ScreenOrientation> Portrait{ScreenOrientation::Portrait};
const std::vector<ScreenOrientation> Landscape{ScreenOrientation::LandscapeLeft};

TEST_F(OrientationTest, TheSwitcherShowsTheCanvasOfItsRectsShape) {
    // Two prototypes fit portrait; the earlier one in the list wins, so SecondTall must not
    // appear.
    auto& switcher = Make<DynamicOrientationSwitcher>(
        {{"Tall", Portrait, {}}, {"SecondTall", Portrait, {}}, {"Wide", Landscape, {}}});
    int rebuilds = 0;
    // Attached before the first frame, so the initial build counts as the first change.
    switcher.OnInstanceChanged.AddListener([&](DynamicOrientationCanvas*) { ++rebuilds; });
    struct Case {
        float width, height;
        const char* shown;
        int rebuilds; // in all so far
    } cases[] = {
        {360, 640, "Tall", 1},                          // the first of two portrait canvases
        {360, 700, "Tall", 1},                          // the same shape: no rebuild
        {1280, 720, "Wide", 2},  {800, 800, "Wide", 2}, // a square counts as landscape
        {1080, 1920, "Tall", 3},
    };
    // The order of the cases matters: each starts from the canvas the previous one left, and the
    // expected count is a running total. From 1280x720 to 800x800 the shape stays landscape, so
    // the count stays at 2.
    for (const Case& c : cases) {
        engine::RectOf(switcher.gameObject()).SetSizeDelta({c.width, c.height});
        Frames(2);
        EXPECT_EQ(Shown(switcher), c.shown) << c.width << "x" << c.height;
        EXPECT_EQ(rebuilds, c.rebuilds) << c.width << "x" << c.height;
        EXPECT_EQ(Children(switcher), 1) << "the old canvas is gone";
        ASSERT_NE(switcher.Instance(), nullptr);
        // The shown canvas must list the orientation that the switcher itself reports, so the two
        // cannot drift apart.
        EXPECT_TRUE(std::find(switcher.Instance()->ActiveOrientations.begin(),
                              switcher.Instance()->ActiveOrientations.end(),
                              switcher.Orientation()) != switcher.Instance()->ActiveOrientations.end());
    }
}

TEST_F(OrientationTest, WithoutACanvasForTheNewOrientationTheScreenStaysEmpty) {
    auto& switcher = Make<DynamicOrientationSwitcher>({{"Tall", Portrait, {}}});
    Frames(2);
    EXPECT_EQ(Shown(switcher), "Tall");
    engine::RectOf(switcher.gameObject()).SetSizeDelta({1280, 720});
    Frames(2);
    // The portrait canvas is removed although nothing replaces it; keeping the old one for a shape
    // it does not fit would fail here.
    EXPECT_EQ(switcher.Instance(), nullptr);
    EXPECT_EQ(Children(switcher), 0);
}

TEST_F(OrientationTest, TheDeviceClassComesFromTheDiagonalAndTheAspect) {
    // The diagonal in pixels divided by the density gives inches: for 1920x1080 it is about 2203,
    // and 2203 / 300 is 7.34. The quotient is the long side over the short one in whole numbers,
    // so 1920 / 1080 gives 1 and 2400 / 1080 gives 2. The 1280x800 screen also has quotient 1 but
    // is too small for a tablet. With a density of 0 no size can be worked out, and the answer is
    // Mobile.
    struct Case {
        int width, height;
        float dpi;
        DeviceTypes type;
    } cases[] = {
        {1920, 1080, 300, DeviceTypes::Tablet}, // 7.34 inches, quotient 1
        {2400, 1080, 400, DeviceTypes::Mobile}, // 6.58 inches, quotient 2
        {1280, 800, 320, DeviceTypes::Mobile},  // 4.72 inches
        {1080, 1920, 0, DeviceTypes::Mobile},   // no density known
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceTypeOf(c.width, c.height, c.dpi), c.type)
            << c.width << "x" << c.height << "@" << c.dpi;
}

TEST_F(OrientationTest, TheDeviceSwitcherTakesTheCanvasOfItsDeviceClass) {
    struct Case {
        int screenWidth, screenHeight;
        float dpi;
        // When empty, the device class is left to follow from the screen's size and density.
        std::optional<DeviceTypes> chosen; // set through the property
        float width, height;
        const char* shown;
    } cases[] = {
        {1080, 1920, 480, {}, 1080, 1920, "Tall"},       // a phone
        {1920, 1080, 300, {}, 1920, 1080, "TabletWide"}, // a tablet
        {1920, 1080, 300, {}, 1080, 1920, "TabletTall"},
        {1280, 720, 96, DeviceTypes::Desktop, 1280, 720, "TabletWide"}, // a desktop takes the tablet's
        {1080, 1920, 480, {}, 1920, 1080, ""},                          // no phone canvas for landscape
    };
    for (const Case& c : cases) {
        // The screen decides the device class and the rect decides the shape. In the third case
        // the screen stays 1920x1080, a tablet, while the rect is 1080x1920, so TabletTall is
        // expected. The screen is set before the switcher exists.
        engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        engine::Screen::SetDpi(c.dpi);
        // Wide stands first and fits landscape, so a switcher that ignored the device class would
        // take it. The last case shows that it is not a fallback either: a phone in landscape gets
        // nothing.
        auto& switcher = Make<DeviceReactiveDynamicOrientationSwitcher>({
            {"Wide", Landscape, {}}, // not device-specific: never taken
            {"Tall", Portrait, DeviceTypes::Mobile},
            {"TabletTall", Portrait, DeviceTypes::Tablet},
            {"TabletWide", Landscape, DeviceTypes::Tablet},
        });
        engine::RectOf(switcher.gameObject()).SetSizeDelta({c.width, c.height});
        Frames(2);
        // The class is set after the switcher has already run, so the change has to take effect on
        // a live one.
        if (c.chosen) {
            switcher.SetDeviceType(*c.chosen);
            Frames(1);
        }
        EXPECT_EQ(Shown(switcher), c.shown)
            << c.screenWidth << "x" << c.screenHeight << " showing " << c.width << "x" << c.height;
        // Removed at once, so the next case's screen settings do not meet a switcher left from
        // this one.
        engine::Object::DestroyImmediate(switcher.gameObject());
    }
}

TEST_F(OrientationTest, AnOrientationDependentCanvasFollowsTheScreenModel) {
    auto screen = std::make_shared<ScreenModel>();
    // Neither canvas is handed the model. Both are created beneath the object of the context that
    // maps it, and follow it from there.
    auto& context = MakeContext("Root", nullptr, [screen](frameworktest::TestContext& c) {
        c.singletons = [screen](frameworktest::TestContext& m) { m.MapSingleton<ScreenModel>(screen); };
    });
    auto& faded = engine::GameObject::Create("Faded", &context.gameObject());
    auto& fading = faded.AddComponent<OrientationDependentCanvas>();
    fading.activeOrientations = Portrait;
    auto& switched = engine::GameObject::Create("Switched", &context.gameObject());
    auto& switching = switched.AddComponent<OrientationDependentCanvas>();
    switching.activeOrientations = Landscape;
    // Turns fading off: this canvas activates and deactivates its whole object instead, while the
    // other keeps its object active and changes its canvas group.
    switching.toggleVisibility = false;
    Frames(2);

    struct Case {
        ScreenOrientation orientation;
        bool fadedShown, switchedActive;
    } cases[] = {
        {ScreenOrientation::Portrait, true, false},
        {ScreenOrientation::LandscapeLeft, false, true},
        {ScreenOrientation::Portrait, true, false},
        {ScreenOrientation::LandscapeLeft, false, true}, // the deactivated one still heard it
    };
    for (const Case& c : cases) {
        // No frame runs between this and the checks, so both canvases have to react within the
        // call, and the fade is a jump straight to 0 or 1.
        screen->SetOrientation(c.orientation);
        auto* group = faded.GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->alpha(), c.fadedShown ? 1.0f : 0.0f) << static_cast<int>(c.orientation);
        EXPECT_EQ(group->blocksRaycasts(), c.fadedShown);
        EXPECT_EQ(group->interactable(), c.fadedShown);
        EXPECT_TRUE(faded.activeSelf()) << "a faded canvas stays active";
        EXPECT_EQ(switched.activeSelf(), c.switchedActive) << static_cast<int>(c.orientation);
    }
}

} // namespace
