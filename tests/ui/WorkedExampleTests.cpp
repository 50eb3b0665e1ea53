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
#include "tests/support/LogCapture.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace Quillory::Sprigo::UI;
using Builder::Anchor;
using Builder::Built;
using Quillory::Common::Model::VO::BindableObject;

// The model: one entry a driver, each value bindable.
struct Standing {
    BindableObject<std::string> Driver;
    BindableObject<float> Gap;
};
using Standings = std::vector<std::shared_ptr<Standing>>;

// ---- the example view: 38 lines
class DriverRowView : public Component::UIComponent {
public:
    void Show(std::shared_ptr<Standing> standing, int position) {
        standing_ = std::move(standing);
        position_ = position;
        AddListeners(); // binds to the new entry
        Invalidate();
    }

protected:
    void Awake() override {
        Built row(gameObject());
        row.Row(0, {.left = 6, .right = 6}).Size(0, row.theme().Size("grid.row"));
        background_ = &row.Background("row.even");
        position_text_ = &row.Cell("Position", row.theme().Size("column.position")).Label("", "cell");
        driver_ = &row.Cell("Driver", 0, 0, true).Label("", "driver");
        gap_ = &row.Cell("Gap", row.theme().Size("column.time")).Label("", "cell", engine::TextAnchor::MiddleRight);
        UIComponent::Awake();
    }
    void AddListeners() override {
        UIComponent::AddListeners();
        if (!standing_) return;
        Bind(standing_->Driver, this, &DriverRowView::Invalidate);
        Bind(standing_->Gap, this, &DriverRowView::Invalidate);
    }
    void CommitProperties() override {
        UIComponent::CommitProperties();
        if (!standing_) return;
        background_->SetColor(Look::Theme::Current().Colour(position_ % 2 ? "row.even" : "row.odd"));
        position_text_->SetText(std::to_string(position_));
        driver_->SetText(standing_->Driver.Value());
        gap_->SetText(position_ == 1 ? "LEADER" : engine::Format("+{0:F3}", standing_->Gap.Value()));
    }

private:
    std::shared_ptr<Standing> standing_;
    int position_ = 0;
    engine::Ref<engine::Image> background_;
    engine::Ref<engine::Text> position_text_, driver_, gap_;
};

class StandingsView : public Component::UIComponent {
public:
    void Show(const Standings& standings) {
        Built view(gameObject());
        view.Background("background");
        Built header = view.Child("Header", Anchor::TopBar, view.theme().Size("grid.header")).Row(8, {.left = 12, .right = 12});
        header.Background("surface");
        header.Cell("Title", 0, 0, true).Label("STANDINGS", "title");
        header.Cell("More", 24).Picture("icon/chevron", "text.secondary");
        Built rows = view.ScrollList("Rows", {.top = view.theme().Size("grid.header"), .bottom = view.theme().Size("bar")}, 1);
        for (std::size_t i = 0; i < standings.size(); ++i)
            rows.Instantiate("DriverRow.Laps").object().GetComponent<DriverRowView>()->Show(standings[i], int(i) + 1);
        view.Child("Intervals", Anchor::BottomBar, view.theme().Size("bar")).Button("INTERVALS", [this] { ++clicks; });
    }
    int clicks = 0;
};
// ---- end of the example view

Standings MakeStandings() {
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

    WorkedExampleTests() {
        Look::Theme::SetCurrent(nullptr);
        Authoring::PrototypeRegistry::Register("DriverRow.Laps", [](engine::GameObject& row) { row.AddComponent<DriverRowView>(); });
    }
    ~WorkedExampleTests() override { Authoring::PrototypeRegistry::Unregister("DriverRow.Laps"); }

    // A headless screen of that size with the view on a canvas scaled like a phone of width 360.
    StandingsView& Screen(std::unique_ptr<engine::Display>& display, int width, int height) {
        display = engine::Display::Open({.headless = true, .width = width, .height = height});
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        root.AddComponent<engine::Canvas>();
        auto& scaler = root.AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler.scaleFactor = width < height ? width / 360.0f : 1;
        Built canvas(root);
        auto& view = canvas.Child("Standings", Anchor::Fill).Add<StandingsView>();
        view.Show(standings);
        loop.Step(1.0 / 30);
        return view;
    }
    void Keep(engine::Display& display, const char* name) {
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (!folder) return;
        EXPECT_TRUE(display.SaveScreenshot((std::filesystem::path(folder) / name).string()));
    }
};

} // namespace

TEST_F(WorkedExampleTests, RowsShowTheModelAndFollowItInTheFrameOfTheChange) {
    std::unique_ptr<engine::Display> display;
    StandingsView& view = Screen(display, 1280, 720);
    Keep(*display, "worked-example-1280x720.png");
    auto texts = view.gameObject().GetComponentsInChildren<engine::Text>();
    auto shows = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->text() == text; });
    };
    EXPECT_TRUE(shows("QUI"));
    EXPECT_TRUE(shows("+4.250"));
    EXPECT_TRUE(shows("LEADER"));

    standings[2]->Gap.SetValue(3.5f);
    loop.Step(1.0 / 30);
    EXPECT_TRUE(shows("+3.500"));
    EXPECT_FALSE(shows("+4.250"));

    // The button is the theme's, and answers a press.
    auto* button = view.gameObject().GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(view.clicks, 1);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(WorkedExampleTests, OnAPhoneTheSameViewScalesThroughTheCanvas) {
    std::unique_ptr<engine::Display> display;
    StandingsView& view = Screen(display, 1080, 1920);
    Keep(*display, "worked-example-1080x1920.png");
    auto* header = view.gameObject().GetChild(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(engine::RectOf(*header).rect().height, 40);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}
