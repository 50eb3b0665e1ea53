// The development launch screen of a development run against a local timing-server: its catalogue
// offers the server's season (a replay) and, under its live entries, the session the server plays
// live; choosing either launches it and ends on that session's page with every car on the grid.
#include "ConnectionTestSupport.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "model/DriverDataModel.h"
#include "pages/GridLines.h"
#include "startpages/catalogue/SessionDropdownOptionFactory.h"
#include "startpages/launcher/ApplicationView.h"
#include "startpages/launcher/DevelopmentLaunchView.h"
#include "ui/authoring/ViewAsset.h"

#include <algorithm>

namespace {

using namespace connectiontest;

// The lookup helpers search for the launch screen afresh on each call and give null, an empty list
// or false while it is absent, so a PumpUntil condition can poll them before the screen exists.
class DevelopmentLaunchTest : public ModuleTest {
protected:
    void TearDown() override {
        ModuleTest::TearDown();
        // The factory is configured through a static call, so its hosts would outlast the module
        // and reach the next test.
        Korvane::SessionDropdownOptionFactory::Configure(Korvane::DevelopmentHosts::Build());
    }
    static engine::GameObject* Node(const char* name) {
        auto* view = engine::Object::FindObjectOfType<Korvane::DevelopmentLaunchView>();
        return view ? Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(view->gameObject(), name) : nullptr;
    }
    static engine::Dropdown* Dropdown(const char* name) {
        auto* node = Node(name);
        return node ? node->GetComponent<engine::Dropdown>() : nullptr;
    }
    static std::vector<std::string> Texts(const char* name) {
        std::vector<std::string> texts;
        if (auto* dropdown = Dropdown(name))
            for (const auto& option : dropdown->options()) texts.push_back(option.text);
        return texts;
    }
    // Picks the first option whose text matches exactly and sets the dropdown by index: with
    // options "2025" and "2026", "2026" sets value 1. False means the text is not offered, or not
    // yet.
    static bool Choose(const char* name, const std::string& text) {
        const auto texts = Texts(name);
        const auto at = std::find(texts.begin(), texts.end(), text);
        if (at == texts.end()) return false;
        Dropdown(name)->SetValue(static_cast<int>(at - texts.begin()));
        return true;
    }
    static std::string SessionName() {
        std::ifstream in(GeneratedRace::Get().root / "SessionInfo.json");
        std::stringstream text;
        text << in.rdbuf();
        const auto info = boost::json::parse(text.str());
        return std::string(info.at("Meeting").at("Name").as_string()) + " - " +
               std::string(info.at("Name").as_string());
    }
    // The race page, its grid showing a line for every car row.
    static bool OnThePageWithEveryCar() {
        // The cast leaves out rows that are not cars, so 20 car rows and one other row need 20
        // lines. Requiring more than zero cars keeps an empty grid from matching an empty model.
        const auto* grid = Grid();
        const auto rows = PageGet<Korvane::Timing::DriverDataModel>();
        if (engine::SceneManager::GetActiveScene().name() != "RaceSessionPage" || !grid || !rows || !rows->DriverData2())
            return false;
        const auto cars = std::count_if(rows->DriverData2()->begin(), rows->DriverData2()->end(), [](const auto& row) {
            return row && dynamic_cast<const Korvane::Timing::DriverDataVO*>(row->Value().get());
        });
        return cars > 0 && pagetest::CarLines(*grid).size() == static_cast<std::size_t>(cars);
    }
};

} // namespace

TEST_F(DevelopmentLaunchTest, ASessionChosenFromTheLocalServersCatalogueLaunchesItsPage) {
    const std::string year = GeneratedRace::Get().sessionPath.substr(0, 4);
    // The live case picks the live entry where a replay picks a year. An empty country leaves the
    // Country dropdown as the year's choice set it.
    const struct Case {
        const char* name;
        std::string year, country, session;
    } cases[] = {
        {"the server's live session", Korvane::ApplicationView::LiveText, "[Live] Local", SessionName()},
        {"a replay of the server's season", year, "", "Race"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!module) {
            ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
        }
        auto options = Options();
        options.speed = 20;
        Serve(options);
        ASSERT_TRUE(PumpUntil([&] { return Context() != nullptr; })) << Tail();
        const std::string settings = R"({"ContentHost":")" + Base() + R"(/"})";
        ASSERT_EQ(timing_call(module, "ShowDevelopmentLauncher", settings.c_str()), TIMING_OK);
        // The choice is made inside the condition, so it is retried each frame until the year is
        // offered and stops at the first success. No frame runs between this and the Country and
        // Session choices, so each choice must fill the next dropdown at once.
        ASSERT_TRUE(PumpUntil([&] { return Choose("Year", c.year); })) << Tail();
        if (!c.country.empty()) {
            ASSERT_TRUE(Choose("Country", c.country));
        }
        ASSERT_TRUE(Choose("Session", c.session)) << "the session is offered";
        ASSERT_NE(Node("Launch"), nullptr);
        Node("Launch")->GetComponentInChildren<engine::Button>()->onClick.Invoke();
        EXPECT_TRUE(PumpUntil(OnThePageWithEveryCar)) << Tail();
        // The module goes before the server it is connected to, and the null pointer makes the
        // next case create a new module.
        EXPECT_EQ(timing_destroy(module), TIMING_OK);
        module = nullptr;
        server.reset();
    }
}
