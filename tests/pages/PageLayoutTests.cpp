// The page layout chain: the viewport a screen gets, the session and orientation configurations with
// their fallbacks, the canvas scaling of a viewport, the authored chain for every combination, and
// the view switcher's one layout instance.
#include "PageFixture.h"
#include "tests/display/ContentTexts.h"
#include "pages/settings/SettingsPopup.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/look/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "pages/footer/header/CloseApplicationButton.h"
#include "pages/footer/header/ScrollViewComponent.h"
#include "shell/common/ApplicationCloseMessages.h"
#include "engine/canvas/CanvasScaler.h"
#include "map/cars/CarsDataGroup.h"
#include "map/view/MapComponent.h"
#include "pages/layout/OrientationView.h"
#include "pages/layout/PageLayoutAsset.h"
#include "pages/layout/PageLayoutLookups.h"
#include "shell/screen/SafeArea.h"
#include "shell/viewport/ViewportUtils.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace pagetest;
using namespace Korvane;

namespace {

// Width and height are given as for portrait; landscape expectations swap or reinterpret them.
// Everything else in the configuration, the scale mode and the session list included, keeps its
// default, so a test that depends on more must set it itself, as CanvasScaling does.
std::shared_ptr<ViewportConfig> Viewport(const std::string& name, float width, float height) {
    auto viewport = std::make_shared<ViewportConfig>();
    viewport->DisplayNameKey = name;
    viewport->ViewportWidth = width;
    viewport->ViewportHeight = height;
    return viewport;
}

// A missing viewport gets a name of its own, so a table row can expect "no viewport" with a plain
// string and a failure prints names instead of pointers.
std::string Name(const std::shared_ptr<ViewportConfig>& viewport) {
    return viewport ? viewport->DisplayNameKey : "none";
}

} // namespace

TEST(PageLayoutLookups, TheLargestViewportTheScreenHolds) {
    ViewSwitcherConfig switcher;
    switcher.Viewports = {Viewport("320", 320, 480), Viewport("600", 600, 960), Viewport("900", 900, 1200)};
    // An empty entry must be skipped while searching for a fit, yet is still returned when nothing
    // fits, because the fallback is simply the first entry.
    ViewSwitcherConfig withHole;
    withHole.Viewports = {nullptr, Viewport("600", 600, 960)};
    // The switcher is part of the row so that one table covers both lists. A size equal to the
    // viewport's counts as held: 900 wide gives "600" no longer but "900". In landscape only the
    // screen's y is compared with the viewport heights: 1000 holds 960 but not 1200, and 900 holds
    // 480 but not 960, however wide the screen is.
    struct Case {
        const ViewSwitcherConfig* switcher;
        engine::Vector2 size;
        ViewportOrientation orientation;
        std::string expected;
    } cases[] = {
        {&switcher, {700, 1400}, ViewportOrientation::Portrait, "600"},
        {&switcher, {900, 1400}, ViewportOrientation::Portrait, "900"},
        {&switcher, {200, 300}, ViewportOrientation::Portrait, "320"},   // below every viewport: the first
        {&switcher, {700, 1000}, ViewportOrientation::Landscape, "600"}, // landscape compares the heights
        {&switcher, {2000, 900}, ViewportOrientation::Landscape, "320"},
        {&withHole, {700, 1400}, ViewportOrientation::Portrait, "600"},
        {&withHole, {100, 100}, ViewportOrientation::Portrait, "none"},  // the empty first entry is the fallback
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name(ViewportUtils::GetViewportBySize(c.switcher, c.size, c.orientation)), c.expected)
            << c.size.x << "x" << c.size.y;
}

TEST(PageLayoutLookups, SessionAndOrientationFallBackWhereTheChainHasNoEntry) {
    ViewportConfig viewport;
    // Appends one session to the local viewport and returns the same pointer, so the checks below
    // compare identity, not contents. The order of the orientations passed in becomes the order of
    // the list, which decides what the "first" orientation is.
    auto session = [&](StreamFeeds::SessionType type, SessionMode mode, std::vector<ViewportOrientation> orientations) {
        auto made = std::make_shared<SessionConfig>();
        made->SessionType = type;
        made->SessionMode = mode;
        for (auto orientation : orientations) {
            auto config = std::make_shared<OrientationConfig>();
            config->ViewportOrientation = orientation;
            made->OrientationConfigs.push_back(config);
        }
        viewport.SessionConfigs.push_back(made);
        return made;
    };
    using T = StreamFeeds::SessionType;
    // The three sessions leave gaps on purpose: live race has no portrait, practice has no live
    // mode and qualifying is absent, so each fallback has a request that needs it.
    const auto raceLive = session(T::Race, SessionMode::Live, {ViewportOrientation::Landscape});
    const auto raceReplay = session(T::Race, SessionMode::Replay, {ViewportOrientation::Portrait, ViewportOrientation::Landscape});
    const auto practiceReplay = session(T::Practice, SessionMode::Replay, {ViewportOrientation::Portrait});
    struct Case {
        T type;
        SessionMode mode;
        std::shared_ptr<SessionConfig> expected;
    } sessions[] = {
        {T::Race, SessionMode::Live, raceLive},
        {T::Race, SessionMode::Replay, raceReplay},
        {T::Practice, SessionMode::Live, practiceReplay}, // the other mode of the same type
        {T::Qualifying, SessionMode::Replay, nullptr},    // no layout of the type
    };
    // The mode may be substituted but the session type may not: live practice gets the replay
    // layout, while qualifying gets null even though race and practice layouts exist.
    for (const auto& c : sessions) EXPECT_EQ(ViewportUtils::GetSession(&viewport, c.type, c.mode), c.expected);
    EXPECT_EQ(ViewportUtils::GetOrientation(raceReplay.get(), ViewportOrientation::Landscape),
              raceReplay->OrientationConfigs[1]);
    // Live race holds only a landscape entry, so a request for portrait gets that landscape entry
    // at index 0 rather than null.
    EXPECT_EQ(ViewportUtils::GetOrientation(raceLive.get(), ViewportOrientation::Portrait),
              raceLive->OrientationConfigs[0])
        << "a missing orientation takes the first";
    // Null in gives null out, which lets callers feed the result of GetSession straight into
    // GetOrientation and check once at the end, as the authored chain test does.
    EXPECT_EQ(ViewportUtils::GetOrientation(nullptr, ViewportOrientation::Portrait), nullptr);
}

TEST(PageLayoutLookups, CanvasScaling) {
    using Mode = engine::CanvasScaler::ScaleMode;
    // The viewport is 360 by 640 in every row. A constant-pixel viewport is kept only if the
    // logical size reaches it: 360 keeps it and takes the scale factor 2 passed in, while 359
    // switches to scaling with the screen, with the viewport as reference. In landscape the limit
    // is 640 and the reference is turned to 640 by 360. The values 800 by 600 and 100 come from
    // neither the viewport nor the arguments; they are what a new scaler holds where the call
    // leaves it alone.
    struct Case {
        const char* name;
        ScaleMode mode;
        ViewportOrientation orientation;
        float logicalWidth;
        Mode scales;
        engine::Vector2 reference;
        float scaleFactor, pixelsPerUnit;
    } cases[] = {
        {"narrower than a constant-pixel viewport", ScaleMode::ConstantPixelSize, ViewportOrientation::Portrait, 359,
         Mode::ScaleWithScreenSize, {360, 640}, 1, 50},
        {"as wide as it", ScaleMode::ConstantPixelSize, ViewportOrientation::Portrait, 360, Mode::ConstantPixelSize,
         {800, 600}, 2, 50},
        {"landscape compares the height", ScaleMode::ConstantPixelSize, ViewportOrientation::Landscape, 639,
         Mode::ScaleWithScreenSize, {640, 360}, 1, 50},
        {"scale with the screen", ScaleMode::ScaleWithScreenSize, ViewportOrientation::Landscape, 2000,
         Mode::ScaleWithScreenSize, {640, 360}, 1, 50},
        {"physical size leaves the rest", ScaleMode::ConstantPhysicalSize, ViewportOrientation::Portrait, 2000,
         Mode::ConstantPhysicalSize, {800, 600}, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto viewport = Viewport("phone", 360, 640);
        viewport->ScaleMode = c.mode;
        // 0.25 and 50 differ from what the untouched rows expect, and both are exact in binary, so
        // the checks can use plain equality instead of a tolerance.
        viewport->MatchWidthOrHeight = 0.25f;
        viewport->ReferencePixelsPerUnit = 50;
        // Each row needs a new scaler, because some rows check that values were left alone and
        // would otherwise see what the previous row wrote.
        engine::GameObject& object = engine::GameObject::Create("Canvas");
        auto& scaler = object.AddComponent<engine::CanvasScaler>();
        PageLayoutLookups::ApplyCanvasScaling(*viewport, c.orientation, c.logicalWidth, 2, scaler);
        EXPECT_EQ(scaler.uiScaleMode, c.scales);
        EXPECT_EQ(scaler.referenceResolution.x, c.reference.x);
        EXPECT_EQ(scaler.referenceResolution.y, c.reference.y);
        EXPECT_EQ(scaler.scaleFactor, c.scaleFactor);
        EXPECT_EQ(scaler.referencePixelsPerUnit, c.pixelsPerUnit);
        // The match value is checked only where the canvas scales with the screen; the test makes
        // no promise about it in the constant modes.
        if (c.scales == Mode::ScaleWithScreenSize) {
            EXPECT_EQ(scaler.matchWidthOrHeight, 0.25f);
        }
        engine::Object::DestroyImmediate(&object);
    }
}

namespace {

// Collects the names under "Content" of one language's Application.json and no other bundle, so a
// label whose text lives in a different bundle counts as missing in the test below.
std::set<std::string> Keys(const std::string& language) {
    std::ifstream in(std::string(TIMING_CONTENT_DIR) + "/localisation/" + language + "/Application.json");
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> keys;
    const auto bundle = engine::json::Parse(text.str());
    for (const auto& entry : bundle.at("Content").as_array())
        keys.insert(std::string(entry.at("Name").as_string()));
    return keys;
}

} // namespace

// Adds nothing to PageTest; it only groups these tests under a name of their own.
class AuthoredChainTest : public PageTest {};

// Walks 4 viewports, 3 session types, 2 modes and 2 orientations, 48 combinations, and gathers the
// labels in a set on the way, so that each distinct label is looked up just once per language at
// the end.
TEST_F(AuthoredChainTest, EveryViewportSessionModeAndOrientationHasALayoutWithLocalisedLabels) {
    const auto chain = AuthoredChain();
    ASSERT_TRUE(chain);
    std::vector<std::string> names;
    for (const auto& viewport : chain->Viewports) names.push_back(Name(viewport));
    // The comparison covers the order too. It matters because GetViewportBySize falls back to the
    // first entry, so the phone has to stay in front for screens smaller than every viewport.
    EXPECT_EQ(names, (std::vector<std::string>{"Application.Viewport.Phone", "Application.Viewport.LargePhone",
                                               "Application.Viewport.Tablet", "Application.Viewport.Desktop"}));
    const auto layout = PageLayoutAsset::Load();
    std::set<std::string> labels;
    using T = StreamFeeds::SessionType;
    for (const auto& viewport : chain->Viewports) {
        labels.insert(viewport->DisplayNameKey);
        for (T type : {T::Practice, T::Qualifying, T::Race})
            for (SessionMode mode : {SessionMode::Live, SessionMode::Replay})
                for (auto orientation : {ViewportOrientation::Portrait, ViewportOrientation::Landscape}) {
                    // The enum values are printed as numbers, in the order type, mode,
                    // orientation.
                    SCOPED_TRACE(viewport->DisplayNameKey + " " + std::to_string(int(type)) + " " +
                                 std::to_string(int(mode)) + " " + std::to_string(int(orientation)));
                    // These lookups use their fallbacks, so a combination also passes when it
                    // borrows the other mode or the first orientation. What fails is a session
                    // type with no layout at all, or a session without orientations.
                    const auto session = ViewportUtils::GetSession(viewport.get(), type, mode);
                    const auto config = ViewportUtils::GetOrientation(session.get(), orientation);
                    ASSERT_TRUE(config);
                    const auto navigators = layout.Navigators(config->NavigatorViewConfigs);
                    // The resolved list must be as long as the configured one; a shorter list
                    // would mean that a navigator reference was lost without being noticed in the
                    // loop below.
                    ASSERT_EQ(navigators.size(), config->NavigatorViewConfigs.size());
                    for (const auto& navigator : navigators) {
                        labels.insert(navigator->Label());
                        // Without this check a navigator with no tabs would pass, since the loop
                        // over its tabs would test nothing.
                        ASSERT_FALSE(navigator->TabViewConfigs.empty());
                        for (const auto& tab : navigator->TabViewConfigs) {
                            labels.insert(tab->Label());
                            // Every tab but the live blog, a web page, shows a grid.
                            EXPECT_EQ(bool(tab->DataGridConfig), tab->TabViewPrototype != "LiveBlogView") << tab->TabViewPrototype;
                            // Views are named by string, so the compiler cannot catch a misspelt
                            // or unregistered one; only this lookup does.
                            EXPECT_TRUE(Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Contains(tab->TabViewPrototype));
                        }
                    }
                }
    }
    // A new language belongs in this list, and a new label has to be added to every language
    // listed here.
    for (const char* language : {"en", "es", "de"}) {
        const auto keys = Keys(language);
        for (const auto& label : labels) EXPECT_TRUE(keys.contains(label)) << language << ": " << label;
    }
    EXPECT_THAT(Lines(engine::LogType::Warning), testing::IsEmpty());
}

// Builds() counts the layouts made since the page opened, so comparing it before and after an
// event tells a rebuild from a layout that was kept.
TEST_F(AuthoredChainTest, TheSwitcherKeepsOneLayoutAndRebuildsOnlyForANewPick) {
    Open("RaceSessionPage");
    auto* switcher = Switcher();
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->Builds(), 1);
    SendUsing(SetSafeAreaMessage::InstanceOf(), root->GetMessageDispatcher());
    // That nothing happens can only be shown after the time in which it would have happened, hence
    // the two frames before the count is read.
    Frames(2);
    EXPECT_EQ(switcher->Builds(), 1) << "unchanged picks rebuild nothing";

    // A copy with equal contents at a new address is enough to count as a new pick, so the
    // configuration's identity decides about a rebuild, not its values. Changing the current
    // object in place would not test this.
    auto other = std::make_shared<OrientationConfig>(*configs->OrientationConfig());
    configs->SetOrientationConfig(other, true);
    Frames(2);
    EXPECT_EQ(switcher->Builds(), 2);
    const auto layouts = SessionPageScenes::Context()->gameObject().GetComponentsInChildren<OrientationView>(true);
    ASSERT_EQ(layouts.size(), 1u) << "the old layout is gone before the new one is made";
    // Comparing the pointer proves that the one layout left was built from the new configuration
    // and is not the old one that survived.
    EXPECT_EQ(layouts[0]->Config(), other);
}

// Cars and safety cars have separate containers, each with its own renderer name, so checking both
// also catches the two being swapped.
TEST_F(AuthoredChainTest, TheLayoutGivesThePagesMapItsNavigatorsMapConfiguration) {
    Open("RaceSessionPage");
    auto& page = SessionPageScenes::Context()->gameObject();
    auto* layout = page.GetComponentInChildren<OrientationView>();
    auto* map = page.GetComponentInChildren<MapComponent>(true);
    // Everything dereferenced below is checked in one go, and a missing part ends the test here
    // instead of crashing it.
    ASSERT_TRUE(layout && map && map->CarsContainer && map->SafetyCarsContainer);
    EXPECT_EQ(layout->Map(), map);
    EXPECT_EQ(map->CarsContainer->CarItemRenderer(), "CarMarker");
    EXPECT_EQ(map->SafetyCarsContainer->CarItemRenderer(), "SafetyCarMarker");
    EXPECT_FLOAT_EQ(map->ZoomRadius(), 250);
}

// A desktop window and a phone.
const struct DeviceCase {
    // One screen is wider than tall and the other taller than wide at five times the density, 480
    // against 96, so the tests that loop over the two cover both orientations. The name labels
    // failures, and the tab strip test also picks its expectation by it.
    const char* name;
    int width, height;
    float dpi;
} deviceCases[] = {{"desktop", 1280, 720, 96}, {"phone", 1080, 1920, 480}};

// The top bar leaves its room to the tabs: the settings button is a square icon at its right end.
TEST_F(AuthoredChainTest, TheSettingsButtonIsASquareAtTheRightOfTheTopBar) {
    for (const DeviceCase& c : deviceCases) {
        SCOPED_TRACE(c.name);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        auto* page = SessionPageScenes::Context();
        auto* button = page->gameObject().GetComponentInChildren<SettingsButton>();
        auto* bar = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(page->gameObject(), "TopBar");
        ASSERT_TRUE(button && bar);
        // Only sizes are compared here, so the local rectangles will do; the tests that compare
        // positions across different parents use world coordinates.
        const auto square = engine::RectOf(button->gameObject()).rect();
        const auto top = engine::RectOf(*bar).rect();
        EXPECT_FLOAT_EQ(square.width, top.height);
        EXPECT_FLOAT_EQ(square.height, top.height);
        // The limit keeps the button small as well as square: for a bar 1000 wide it has to stay
        // under 150.
        EXPECT_LT(square.width, 0.15f * top.width) << "of a top bar " << top.width << " wide";
    }
}

// The footer bar covers the page's bottom edge: the navigators (and the grid in them) end above it.
TEST_F(AuthoredChainTest, TheNavigatorsEndAboveTheFooterBarAndItsToasterStrip) {
    for (const DeviceCase& c : deviceCases) {
        SCOPED_TRACE(c.name);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        auto& page = SessionPageScenes::Context()->gameObject();
        auto* navigators = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(page, "Navigators");
        auto* footer = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(page, "Footer");
        ASSERT_TRUE(navigators && footer);
        // World corners are needed because the two nodes need not share a parent. Index 0 is a
        // bottom corner and index 1 the top corner above it, so the difference of their y values
        // is a height.
        engine::Vector3 content[4], bar[4];
        engine::RectOf(*navigators).GetWorldCorners(content);
        engine::RectOf(*footer).GetWorldCorners(bar);
        // This has to hold before the next check means anything: with a bar of no height the strip
        // would also come out as zero.
        EXPECT_GT(bar[1].y - bar[0].y, 0.0f) << "the footer bar has its height";
        const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
        // Theme sizes and world units differ in scale, so the strip is worked out from the
        // measured bar by the ratio of their theme sizes. If the bar measured 20 in the world and
        // the theme said 40 for it and 10 for the strip, the strip would be 20 * 10 / 40 = 5 high.
        const float strip = (bar[1].y - bar[0].y) * theme.Size("toaster.collapsed") / theme.Size("bar");
        EXPECT_NEAR(content[0].y, bar[1].y + strip, 0.05f)
            << "the navigators start where the closed toaster strip on the bar ends";
    }
}

namespace {

// Kept outside the listener because the context creates that object and the tests hold no pointer
// to it. It outlives a single page and test, so a test must set it to zero before the action it
// counts.
int shutDowns = 0;

// Stands in for whatever would act on the shutdown message, so that the close button can be
// pressed and its effect counted.
class ShutDownListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const ApplicationShutDownBeginMessage&) { ++shutDowns; }
};

class TopBarTest : public PageTest {
protected:
    TopBarTest() {
        // GoogleTest constructs the fixture before it calls SetUp, so the hook is in place by the
        // time the base SetUp runs.
        extraSingletons = [](TestContext& t) { t.MapSingleton<ShutDownListener>(); };
    }
    // The English names, so the labels have their real lengths.
    void SetUp() override {
        // The base goes first, because the lines below read the root context.
        PageTest::SetUp();
        namespace L = Quillory::Sprigo::Localisation;
        // The cast gives null both when the model is not mapped and when it is mapped as something
        // other than a singleton. The assertion then fails in SetUp, and GoogleTest skips the test
        // body.
        auto* dependency = dynamic_cast<const SingletonDependency*>(root->GetDependency(typeid(L::LocalisationModel)));
        ASSERT_NE(dependency, nullptr);
        // The instance is stored without its type; the cast is right because the dependency was
        // looked up under this very type.
        auto model = std::static_pointer_cast<L::LocalisationModel>(dependency->Instance().Shared);
        // Replaces the whole list, so only the two English bundles added below supply names.
        model->LoadedResourceBundles = std::make_shared<std::vector<std::shared_ptr<L::ResourceBundle>>>();
        for (const char* bundle : {"Application", "Components"})
            model->LoadedResourceBundles->push_back(
                displaytests::ReadContent<L::ResourceBundle>(std::string("localisation/en/") + bundle + ".json"));
        // Comes last, so that the bundles are already there when the language is set.
        model->SetCurrent(L::LocaleCode::en);
    }
    // World coordinates let nodes under different parents be compared edge by edge. The const_cast
    // only satisfies RectOf, which takes a mutable object; the rectangle is just read.
    engine::Rect WorldRect(const engine::GameObject& object) const {
        return engine::RectOf(const_cast<engine::GameObject&>(object)).worldRect();
    }
    // Asks for the current page on every call, so after another Open it searches the page that is
    // current then.
    engine::GameObject& Node(const char* name) const {
        auto* node = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(SessionPageScenes::Context()->gameObject(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
};

// Whether a laid-out label broke a word over two lines.
bool BreaksAWord(const engine::Text& label) {
    const auto layout = label.layout();
    // A label that was never laid out has no lines to judge and reports no break, so callers must
    // run frames first.
    if (!layout) return false;
    const std::string& text = layout->text();
    for (const auto& line : layout->lines()) {
        const auto at = static_cast<size_t>(line.firstCharacter);
        // The first condition keeps at - 1 from wrapping below zero on the first line; the second
        // leaves out an empty last line that starts at the end of the text.
        if (at > 0 && at < text.size() && text[at - 1] != ' ' && text[at - 1] != '\n') return true;
    }
    return false;
}

} // namespace

// The top bar ends in two squares, the settings gear and then the close button, which closes the module.
TEST_F(TopBarTest, TheCloseButtonIsTheLastSquareOfTheTopBarAndClosesTheModule) {
    for (const DeviceCase& c : deviceCases) {
        SCOPED_TRACE(c.name);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        auto* close = SessionPageScenes::Context()->gameObject().GetComponentInChildren<Header::CloseApplicationButton>();
        auto* gear = SessionPageScenes::Context()->gameObject().GetComponentInChildren<SettingsButton>();
        ASSERT_TRUE(close && gear);
        const auto top = WorldRect(Node("TopBar"));
        const auto square = WorldRect(close->gameObject());
        EXPECT_NEAR(square.width, top.height, 0.01f);
        EXPECT_NEAR(square.xMax(), top.xMax(), 0.01f) << "at the right end";
        // The gear's right edge must meet the close button's left edge, which fixes both the order
        // of the two and the lack of a gap.
        EXPECT_NEAR(WorldRect(gear->gameObject()).xMax(), square.x, 0.01f) << "the gear stands just left of it";

        // Reset on every pass, since the count from the previous device would otherwise be carried
        // over.
        shutDowns = 0;
        // Invokes the click handler directly, without a pointer event. No frame runs before the
        // count is read, so the message has to reach the listener within this call, and exactly
        // once.
        close->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(shutDowns, 1);
    }
}

// A navigator's or a tab's name may shrink or wrap between words, never break inside one
// ("LEADERBOAR" over "D" on a phone).
TEST_F(TopBarTest, NoNavigatorOrTabNameBreaksInsideAWord) {
    for (const DeviceCase& c : deviceCases) {
        SCOPED_TRACE(c.name);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        // Gives the labels time to be laid out, since BreaksAWord finds nothing wrong with a label
        // that has no layout.
        Frames(2);
        int labels = 0;
        for (const char* bar : {"NavigatorBar", "TabBar"})
            for (auto* label : Node(bar).GetComponentsInChildren<engine::Text>()) {
                if (label->text().empty()) continue;
                ++labels;
                EXPECT_FALSE(BreaksAWord(*label)) << bar << ": " << label->text();
            }
        // Guards against an empty success: if the bars held no named labels, the loop would have
        // checked nothing.
        EXPECT_GE(labels, 4) << "the navigators' and the leaderboard tabs' names";
    }
}

// The leaderboard's tabs fill a wide bar; on a phone they keep a readable width and the strip scrolls,
// starting at the selected tab.
TEST_F(TopBarTest, TheLeaderboardTabStripScrollsOnAPhoneAndStartsAtTheSelectedTab) {
    // The target is the selected index divided by the number of tabs, not by the last index: 3 of
    // 6 gives 0.5, and the last tab, 5 of 6, gives 5/6 rather than 1. With no tabs the result is 0
    // instead of a division by zero.
    const struct Row {
        int selected, tabs;
        float position;
    } rows[] = {{0, 6, 0}, {3, 6, 0.5f}, {5, 6, 5.0f / 6}, {2, 0, 0}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(Header::ScrollViewComponent::TargetPosition(row.selected, row.tabs), row.position);

    for (const DeviceCase& c : deviceCases) {
        SCOPED_TRACE(c.name);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        auto& bar = Node("TabBar");
        auto* strip = bar.GetComponentInChildren<Header::ScrollViewComponent>();
        ASSERT_NE(strip, nullptr) << "the leaderboard's tab strip glides to its selected tab";
        // The scroll rectangle sits on the same object as the strip component, whose own width is
        // therefore the visible part; the content may be wider.
        auto* scroll = strip->gameObject().GetComponent<engine::ScrollRect>();
        ASSERT_TRUE(scroll && scroll->content);
        Frames(30); // past the glide
        const float content = scroll->content->rect().width;
        const float viewport = engine::RectOf(strip->gameObject()).rect().width;
        if (std::string(c.name) == "phone")
            EXPECT_GT(content, viewport + 1) << "too narrow for six readable tabs: it scrolls";
        else
            EXPECT_NEAR(content, viewport, 0.5f) << "wide enough: the tabs fill it";
        // Matches the table's first row: tab 0 of 6 has its target at 0, so the glide must end
        // where the strip begins.
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 0.01f) << "at the first, selected tab";
    }
}
