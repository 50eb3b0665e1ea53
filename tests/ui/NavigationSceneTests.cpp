// A nav bar over a view stack on a headless screen, built from the authored nav-bar prototypes: the
// buttons show their views' labels, a tap shows the other view, and a locale change relabels both.
// Set TIMING_SCREENSHOT_DIR to keep its screenshots; with TIMING_SCENE_WINDOW set as well it draws in a
// window and also keeps an X screenshot of the whole screen (run it under xvfb-run).
#include "NavigationFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Text.h"
#include "engine/render/Display.h"
#include "ui/builder/Built.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/look/Theme.h"
#include "ui/navigation/NavBarPrototypes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace navigationtest;
using namespace Quillory::Sprigo::Localisation;
namespace SprigoUI = Quillory::Sprigo::UI;
using SprigoUI::Builder::Anchor;
using SprigoUI::Builder::Built;
namespace Display = Quillory::Sprigo::Localisation::UI::Component::Display;

namespace {

// A page of the stack: its title in the middle.
class PageView : public Content::NavigatorContent {
public:
    // The key serves twice, as the view's label, from which its nav-bar button gets its words, and
    // as the key of the title. One locale change therefore has to alter both.
    void Build(const std::string& key) {
        SetLabel(key);
        Built page(gameObject());
        page.Background("background");
        Built title = page.Child("Title", Anchor::Fill);
        // The label starts empty because the LocalisedText added to the same object supplies the
        // words from the bundle.
        title.Label("", "title", engine::TextAnchor::MiddleCenter);
        auto& text = title.Add<Display::LocalisedText>();
        text.SetResourceBundle("Navigation");
        text.SetResourceKey(key);
    }
};

// Works with the authored prototypes in place of the fixture's plain ones, on a real canvas and
// display. A test calls Scene first, then reads the words from the objects and may keep a picture
// through Keep.
class NavigationSceneTest : public NavigationTest {
protected:
    // Null until Scene opens it, and Keep needs it open once a screenshot folder is set.
    std::unique_ptr<engine::Display> display;

    NavigationSceneTest() {
        // The current theme is static, so one set earlier in the run would otherwise carry over
        // into this scene.
        SprigoUI::Look::Theme::SetCurrent(nullptr);
        NavBarPrototypes::Register();
        // The locales share the same three keys, and UseBundle leaves en current, so a scene
        // starts in English.
        UseBundle("Navigation", {{LocaleCode::en,
                                  {{"Test.Leaderboard", "Leaderboard"},
                                   {"Test.Tracker", "Driver tracker"},
                                   {"Test.Insights", "Insights"}}},
                                 {LocaleCode::es,
                                  {{"Test.Leaderboard", "Clasificación"},
                                   {"Test.Tracker", "Pilotos"},
                                   {"Test.Insights", "Análisis"}}},
                                 {LocaleCode::de,
                                  {{"Test.Leaderboard", "Rangliste"},
                                   {"Test.Tracker", "Fahrer"},
                                   {"Test.Insights", "Analysen"}}}});
    }
    ~NavigationSceneTest() override {
        // The base destructor removes only its own two prototypes, so the authored ones are taken
        // out here.
        for (const char* name : {NavBarPrototypes::Controller, NavBarPrototypes::Button})
            SprigoUI::Authoring::PrototypeRegistry::Unregister(name);
    }

    NavBar& Scene(int width, int height) {
        display = engine::Display::Open({.headless = !InWindow(), .width = width, .height = height});
        // Held by pointer so that it can be ended in the middle of the function by the reset
        // below. The references made here stay usable, while construction is over before the first
        // frame runs.
        auto scope = std::make_unique<engine::ConstructionScope>();
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas", &Root());
        canvasObject.AddComponent<engine::Canvas>();
        auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // A portrait screen is treated as 360 units wide: 1080 pixels give a factor of 3, so 1080
        // by 1920 becomes 360 by 640 units. A landscape screen keeps a factor of 1. Dividing by a
        // float keeps the fraction for widths that are no multiple of 360.
        scaler.scaleFactor = width < height ? width / 360.0f : 1;
        Built canvas(canvasObject);
        const float bar = canvas.theme().Size("navbar");
        // The stack stops short of the top by the navbar size, the same one the bar is given
        // below, so the two do not overlap.
        Built stackObject = canvas.Child("Stack", Anchor::Fill, 0, {.top = bar});
        // The order of the keys is the order of the indices: Leaderboard is 0 and Test.Tracker is
        // 1. The pages are in place before the stack component is added.
        for (const char* key : {"Test.Leaderboard", "Test.Tracker", "Test.Insights"})
            stackObject.Child(key, Anchor::Fill).Add<PageView>().Build(key);
        auto& stack = stackObject.Add<ViewStack>();
        stack.NavbarController = NavBarPrototypes::Controller;
        Built barObject = canvas.Child("NavBar", Anchor::TopBar, "navbar").Background("surface").Row();
        NavBar& navBar = barObject.Add<NavBar>();
        stack.SetNavigator(navBar);
        scope.reset();
        Frames(3);
        return navBar;
    }
    std::vector<std::string> Texts(const char* under) {
        std::vector<std::string> shown;
        for (auto* text : Root().GetComponentsInChildren<engine::Text>())
            if (text->gameObject().parent() && text->gameObject().parent()->name() == under &&
                !text->text().empty())
                shown.push_back(text->text());
        return shown;
    }
    // Lists the words in the order of the buttons. Each button needs a text below it, since the
    // component found is used directly.
    std::vector<std::string> ButtonTexts(NavBar& bar) {
        std::vector<std::string> shown;
        for (const auto& button : Controller(bar).Buttons())
            shown.push_back(button->gameObject().GetComponentInChildren<engine::Text>()->text());
        return shown;
    }
    // The search takes in active objects only, so with one page shown the first hit is that page
    // and the loop returns on it. With no active page the result is empty.
    std::string PageTitle() {
        for (auto* view : Root().GetComponentsInChildren<PageView>())
            return view->gameObject().GetComponentInChildren<engine::Text>()->text();
        return "";
    }
    // Being set is what counts; even an empty value turns the window on.
    static bool InWindow() { return std::getenv("TIMING_SCENE_WINDOW") != nullptr; }
    // Without a folder no picture is kept and nothing is checked. The display's own picture is
    // saved in both modes, the one of the whole screen only with a window.
    void Keep(const char* name) {
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (!folder) return;
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        EXPECT_TRUE(display->SaveScreenshot(path.string()));
        if (!InWindow()) return;
        const std::string x = (std::filesystem::path(folder) / ("x-" + std::string(name))).string();
        // xwd dumps the root window and the other two tools turn the dump into a PNG. The shell
        // reports the status of the last command in the pipe, so 0 means that pnmtopng succeeded.
        EXPECT_EQ(std::system(("xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" + x + "'").c_str()), 0);
    }
};

} // namespace

TEST_F(NavigationSceneTest, ANavBarOverAViewStackFollowsTapsAndTheLocale) {
    NavBar& bar = Scene(1280, 720);
    Keep("navigation-1280x720.png");
    ASSERT_EQ(Controller(bar).Buttons().size(), 3u);
    EXPECT_EQ(ButtonTexts(bar), (std::vector<std::string>{"Leaderboard", "Driver tracker", "Insights"}));
    EXPECT_EQ(PageTitle(), "Leaderboard");

    Tap(bar, 1);
    // The tap and the locale change share the two frames that follow, so page 1 has to be showing
    // with its German title, Fahrer, by the time they are over.
    model->SetCurrent(LocaleCode::de);
    Frames(2);
    Keep("navigation-de-1280x720.png");
    EXPECT_EQ(ButtonTexts(bar), (std::vector<std::string>{"Rangliste", "Fahrer", "Analysen"}));
    EXPECT_EQ(PageTitle(), "Fahrer");
    // Comparing with an empty list rather than a count makes a failure print the errors that were
    // logged.
    EXPECT_EQ(Lines(engine::LogType::Error), std::vector<std::string>{});
}

TEST_F(NavigationSceneTest, OnAPhoneTheBarScalesThroughTheCanvas) {
    // The portrait size gives a scale factor of 3. Only the words are compared here; the layout
    // itself can be seen in the kept picture.
    NavBar& bar = Scene(1080, 1920);
    model->SetCurrent(LocaleCode::es);
    Frames(2);
    Keep("navigation-es-1080x1920.png");
    EXPECT_EQ(ButtonTexts(bar), (std::vector<std::string>{"Clasificación", "Pilotos", "Análisis"}));
}
