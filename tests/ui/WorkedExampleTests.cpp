// The worked example of the view forms (the umbrella header ui/UI.h shows the same code): a header, a
// scrolling list of rows whose cells are bound to a model, and a button, written with the builder, the
// theme's roles, a registered prototype and Bind. Set TIMING_SCREENSHOT_DIR to keep its screenshots.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "tests/support/LogCapture.h"
#include "ui/UI.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace Quillory::Sprigo::UI;
using Builder::Anchor;
using Builder::Built;
using Common::Model::VO::BindableObject;

// The model: one entry a driver, each value bindable.
struct Standing {
    // A row binds to the gap alone, so a new driver name is shown when the row next commits for
    // another reason.
    BindableObject<std::string> Driver;
    BindableObject<float> Gap;
};
using Standings = std::vector<std::shared_ptr<Standing>>;

// ---- the example view (41 lines; the view of tests/canvas/ExampleViewTests.cpp takes 83)
class DriverRowView : public Component::UIComponent {
public:
    void Show(std::shared_ptr<Standing> standing) {
        standing_ = std::move(standing);
        // The row was created without an entry, so its first AddListeners had nothing to bind.
        AddListeners(); // binds to the new entry
        Invalidate();
    }

protected:
    void Awake() override {
        // Read once at creation, so the number and the stripe keep the place the row had then:
        // index 0 shows 1 on the even background.
        const int index = gameObject().GetSiblingIndex();
        Built row = Built(gameObject()).Row(0, {.left = 6, .right = 6}).Size(0, "grid.row");
        row.Background(index % 2 ? "row.odd" : "row.even");
        row.Cell("Position", "column.position").Label(std::to_string(index + 1), "cell");
        driver_ = &row.Cell("Driver").Flexible().Label("", "driver");
        gap_ = &row.Cell("Gap", "column.time").Label("", "cell", engine::TextAnchor::MiddleRight);
        // Called last, so the labels exist before the base can start anything that leads to a
        // commit.
        UIComponent::Awake();
    }
    void AddListeners() override {
        UIComponent::AddListeners();
        // A new gap only marks the row; the text is written in the commit, so several changes in
        // one frame cost one update.
        if (standing_) Bind(standing_->Gap, this, &DriverRowView::Invalidate);
    }
    void CommitProperties() override {
        UIComponent::CommitProperties();
        driver_->SetText(standing_ ? standing_->Driver.Value() : "");
        // The first row leaves its gap blank where it would otherwise read +0.000. The others get
        // three decimals, so 4.25 becomes +4.250.
        const bool leader = gameObject().GetSiblingIndex() == 0;
        gap_->SetText(standing_ && !leader ? engine::Format("+{0:F3}", standing_->Gap.Value()) : "");
    }
    // Shared with the model, so the entry lives at least as long as the row shows it.
    std::shared_ptr<Standing> standing_;
    // Set in Awake and used without a check in the commit, so Awake has to come first.
    engine::Ref<engine::Text> driver_, gap_;
};

struct StandingsView : Component::UIComponent {
    void Show(const Standings& standings, std::function<void()> onIntervals) {
        Built view = Built(gameObject()).Background("background");
        Built header = view.Child("Header", Anchor::TopBar, "grid.header").Background("surface");
        header.Child("Title", Anchor::Fill, 0, {.left = 12}).Label("STANDINGS", "title");
        // The insets keep the list clear of the header, which is 40 high, and of the button bar
        // below.
        Built rows = view.ScrollList("Rows", {.top = 40, .bottom = 48}, 1);
        for (const auto& standing : standings)
            rows.Instantiate("DriverRow.Laps").Get<DriverRowView>().Show(standing);
        view.Child("Intervals", Anchor::BottomBar, "bar").Button("INTERVALS", std::move(onIntervals));
    }
};
// ---- end of the example view

Standings MakeStandings() {
    // Listed by growing gap, because a row's place in the list becomes its position. The tests
    // rely on the third entry having 4.25.
    const std::pair<const char*, float> drivers[] = {
        {"VAR", 0}, {"QUI", 1.512f}, {"PIK", 4.25f}, {"MAR", 9.004f}, {"OST", 9.51f}, {"DUN", 12.3f},
        {"HAL", 20.117f}, {"CAS", 31.2f}, {"FEY", 33.9f}, {"BRE", 41.06f}, {"ARA", 47.8f}, {"SAR", 52.33f}};
    Standings standings;
    for (const auto& [driver, gap] : drivers) {
        auto standing = std::make_shared<Standing>();
        standing->Driver.SetValue(driver);
        standing->Gap.SetValue(gap);
        standings.push_back(standing);
    }
    return standings;
}

struct WorkedExampleTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    Standings standings = MakeStandings();
    int clicks = 0;

    WorkedExampleTests() {
        // Keeps a theme set by an earlier test from reaching this one.
        Look::Theme::SetCurrent(nullptr);
        // Has to be registered before Screen runs, since the view makes its rows by this name. The
        // registry is not part of the fixture, so the destructor takes the entry out again.
        Authoring::PrototypeRegistry::Register("DriverRow.Laps", [](engine::GameObject& row) { row.AddComponent<DriverRowView>(); });
    }
    ~WorkedExampleTests() override { Authoring::PrototypeRegistry::Unregister("DriverRow.Laps"); }

    // A headless screen of that size with the view on a canvas scaled like a phone of width 360.
    StandingsView& Screen(std::unique_ptr<engine::Display>& display, int width, int height) {
        // The caller owns the display, so it stays open for screenshots after this returns.
        display = engine::Display::Open({.headless = true, .width = width, .height = height});
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        root.AddComponent<engine::Canvas>();
        auto& scaler = root.AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // Upright screens are scaled to a width of 360, so 1080 pixels give a factor of 3; a wide
        // screen keeps 1.
        scaler.scaleFactor = width < height ? width / 360.0f : 1;
        Built canvas(root);
        auto& view = canvas.Child("Standings", Anchor::Fill).Add<StandingsView>();
        view.Show(standings, [this] { ++clicks; });
        // The first frame commits the texts and lays the view out, so the caller gets a finished
        // screen.
        loop.Step(1.0 / 30);
        return view;
    }
    void Keep(engine::Display& display, const char* name) {
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        // Without the variable no screenshot is written and the test goes on.
        if (!folder) return;
        EXPECT_TRUE(display.SaveScreenshot((std::filesystem::path(folder) / name).string()));
    }
};

} // namespace

TEST_F(WorkedExampleTests, RowsShowTheModelAndFollowItInTheFrameOfTheChange) {
    std::unique_ptr<engine::Display> display;
    StandingsView& view = Screen(display, 1280, 720);
    Keep(*display, "worked-example-1280x720.png");
    // Collected once. The check reads each label's current text, so it also sees later changes as
    // long as the labels themselves stay.
    auto texts = view.gameObject().GetComponentsInChildren<engine::Text>();
    auto shows = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->text() == text; });
    };
    EXPECT_TRUE(shows("QUI"));
    EXPECT_TRUE(shows("+4.250"));

    standings[2]->Gap.SetValue(3.5f);
    // A single frame has to be enough for the new gap to reach the label.
    loop.Step(1.0 / 30);
    EXPECT_TRUE(shows("+3.500"));
    EXPECT_FALSE(shows("+4.250"));

    // The button is the theme's, and answers a press.
    auto* button = view.gameObject().GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Calls the button's event directly, so this checks the wiring of the callback and not the hit
    // on the screen.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(WorkedExampleTests, OnAPhoneTheSameViewScalesThroughTheCanvas) {
    std::unique_ptr<engine::Display> display;
    StandingsView& view = Screen(display, 1080, 1920);
    Keep(*display, "worked-example-1080x1920.png");
    // The header is the first child because the view builds it first.
    auto* header = view.gameObject().GetChild(0);
    ASSERT_NE(header, nullptr);
    // Measured in canvas units, so it stays 40 although the factor of 3 makes it 120 pixels high.
    EXPECT_EQ(engine::RectOf(*header).rect().height, 40);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}
