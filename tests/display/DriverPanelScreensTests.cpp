// The driver panels on a generated race at a seek, two drivers selected: the telemetry group, the
// comparison group, the driver cards and the team panels, at a desktop and a phone size. Each driver's
// panels show that driver, the readouts hold the car's values, and nothing logs an error. Set
// TIMING_SCREENSHOT_DIR to keep the screenshots.
#include "../model/GeneratedSessionFixture.h"
#include "GridFixture.h"
#include "display/panels/DriverRenderers.h"
#include "display/panels/OffsetTeamInfoComponent.h"
#include "display/panels/TwoDriverDataGroups.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Text.h"
#include "framework/Framework.h"
#include "tests/display/ContentTexts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Component::Data::DataGroup;

namespace {

// Width and height are in pixels, and scale is the canvas scale factor. The phone's 1080x1920 at 3
// leaves 360x640 units for the layout, the desktop's 1280x720 at 1 leaves all of it.
struct Size {
    int width, height;
    float scale;
};

class DriverPanelScreensTest : public frameworktest::FrameworkTest {
protected:
    // A race page at the seek with the telemetry and comparison columns on and two drivers selected.
    Timing::RowListPtr Rows(RacePage& page, double seconds) {
        // The order matters: seek, set the clock, register the columns, build the rows, select two
        // of them, then build again. A selection needs rows to pick from, so the first build
        // cannot know it.
        std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
        EXPECT_TRUE(race.processor->Seek(race.epoch.AddSeconds(seconds), snapshot));
        // The clock starts from the race's epoch and moves to the same second as the seek, so the
        // page's time and the snapshot agree.
        page.clock->AssignFirstDeltaTime(race.epoch);
        page.clock->SetCurrentTime(seconds);
        // What the driver tracker's panels show besides the grids' columns.
        using Timing::ColumnName;
        // Registered before the first build, so that both builds run with these columns active.
        page.model->RegisterActiveColumns(&race, {ColumnName::IntervalTime, ColumnName::SectorTime, ColumnName::Telemetry, ColumnName::IntervalDiffrence,
                                                  ColumnName::LapTimeDiffrence, ColumnName::Sector1Diffrence,
                                                  ColumnName::Sector2Diffrence, ColumnName::Sector3Diffrence,
                                                  ColumnName::BestLapTimeDiffrence});
        auto rows = page.Build(snapshot);
        // Indexes 1 and 4 are the second and fifth rows, so the race must have at least five. The
        // caller relies on the selection's order to know the first driver.
        page.model->SetSelectedDrivers(Timing::RowList{(*rows)[1], (*rows)[4]});
        // This build sees the selection, and its rows replace the ones used to make it.
        rows = page.Build(snapshot);
        page.BuildTracker(snapshot);
        return rows;
    }

    // A data group of `Group` on a cell of the screen's column, its children laid out in sibling
    // order: across on a desktop, down on a phone.
    template <class Group> Group& MakeGroup(Built column, std::string name, float height, bool across,
                                            const std::function<void(Built)>& between = {}) {
        // The cell stays inactive until its children and the group component are in place, so the
        // group is first enabled with a complete set of children. Adding it to an active cell
        // would enable it at once.
        Built cell = column.Cell(std::move(name), 0, height);
        if (across) cell.Row(8);
        else cell.Column(8);
        cell.object().SetActive(false);
        // An empty function means the group has nothing between its items, as for the team panels.
        if (between) between(cell);
        auto& group = cell.Add<Group>();
        cell.object().SetActive(true);
        return group;
    }

    // The items are the holders' shared values, not copies. That is why a test can look up a
    // renderer by item and compare its data by pointer.
    static DataGroup::DataSource Source(const Timing::RowList& selection) {
        DataGroup::DataSource items;
        for (const auto& holder : selection) items.push_back(holder->Value());
        return items;
    }

    // Without the variable nothing is saved and the test goes on. The size is part of the name, as
    // in driver-panels-1280x720.png, so the second round does not overwrite the first.
    void Keep(const std::string& name, Size size) {
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (!folder) return;
        const auto file = name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        EXPECT_TRUE(display->SaveScreenshot((std::filesystem::path(folder) / file).string()));
    }

    // One race serves both sizes, and Rows seeks in it anew each time. The display, in contrast,
    // is opened and closed in each round.
    model_test::GeneratedSession race = model_test::Generated(SessionGen::SessionKind::Race, "driver-panels");
    std::unique_ptr<engine::Display> display;
};

// A renderer without a driver or without a position gives an empty text instead of failing.
std::string LabelOf(const Display::DriverDataItemRenderer& renderer) {
    const auto row = renderer.DriverData();
    return row && row->Position() ? row->Position()->DriverLabel() : "";
}

} // namespace

TEST_F(DriverPanelScreensTest, TheDriverPanelsShowTheTwoSelectedDriversAtBothSizes) {
    const auto texts = displaytests::EnglishTexts();
    const auto season = Display::CatalogueLooks::Get<SeasonTeamsAssets>("team-2025");
    // Each round builds everything again, from the player loop to the panels, and takes it down at
    // the end, so no object of the desktop round is left in the phone round.
    for (const Size size : {Size{1280, 720, 1}, Size{1080, 1920, 3}}) {
        SCOPED_TRACE(size.width);
        loop.emplace(engine::PlayerLoop::Mode::Test);
        display = engine::Display::Open({.headless = true, .width = size.width, .height = size.height});
        auto& context = MakeContext("Page", nullptr, [&](frameworktest::TestContext& c) {
            c.singletons = [&](frameworktest::TestContext& self) {
                // The mapped model is the controller's own, so whoever asks for either of them
                // gets the same texts.
                self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>(texts);
                self.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>(texts->LocalisationModel);
            };
        });
        Frames(1);
        Display::RegisterDisplayAssetTypes();
        auto& canvasObject = engine::GameObject::Create("Canvas", &context.gameObject());
        canvasObject.AddComponent<engine::Canvas>();
        auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        // Constant pixel size makes the scale factor alone decide the units, so the heights given
        // below mean the same on both screens.
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        scaler.scaleFactor = size.scale;
        RacePage page({"Telemetry", "Compare"});
        // 20 * 60 is 1200 seconds, twenty minutes after the race's epoch.
        const auto rows = Rows(page, 20 * 60);
        const auto selection = page.model->SelectedDrivers();
        const auto items = Source(selection);
        // True for 1280x720 and false for 1080x1920. It decides the widths, heights and directions
        // that differ between the two layouts.
        const bool desktop = size.width > size.height;

        Built screen = Built(canvasObject).Child("Panels", Anchor::Fill).Background("background");
        screen.Column(8, {.left = 8, .right = 8, .top = 8, .bottom = 8});

        // The cards lie side by side at both sizes. Only the gap between them changes: 72 units on
        // the desktop, 8 on the narrow phone.
        auto& cards = MakeGroup<Display::DriverInfoDataGroup>(screen, "Cards", 74, true, [desktop](Built cell) {
            cell.Cell("Between", desktop ? 72 : 8, 0).Add<Display::IntervalPlaceholderComponent>();
        });
        cards.ItemRendererFunction = [](const auto&) { return std::string("DriverInfoItemRenderer"); };
        cards.SetDataSource(items);
        // Side by side the group needs a height of 200. On the phone the two cards are stacked, so
        // it gets 408.
        auto& telemetry = MakeGroup<Display::TelemetryDataGroup>(screen, "Telemetry", desktop ? 200 : 408, desktop, [](Built cell) {
            Built interval = cell.Cell("Interval", 72, 24);
            auto& component = interval.Add<Display::IntervalDiffComponent>();
            component.Label = &interval.Label("", "title", engine::TextAnchor::MiddleCenter);
            Built placeholder = cell.Cell("Placeholder", 72, 24);
            placeholder.Add<Display::TelemetryPlaceholderComponent>();
            // The placeholder starts hidden, while the interval cell before it starts visible.
            placeholder.object().SetActive(false);
        });
        telemetry.ItemRendererFunction = [](const auto&) { return std::string("TelemetryItemRenderer"); };
        telemetry.SetDataSource(items);
        const auto first = std::dynamic_pointer_cast<Timing::DriverDataVO>(items[0]);
        // The test never sets IntervalComponent, so the group must have found it among the
        // children made above. It shows the first driver's interval.
        telemetry.IntervalComponent->SetData(first->IntervalDiff());


        auto& compare = MakeGroup<Display::CompareDataGroup>(screen, "Compare", 140, true, [](Built cell) {
            Built interval = cell.Cell("Interval", 72, 0);
            auto& component = interval.Add<Display::IntervalDiffComponent>();
            component.Label = &interval.Label("", "title", engine::TextAnchor::MiddleCenter);
        });
        // The first driver gets the left-hand variant, chosen by comparing pointers. The function
        // holds items by reference, so items must live as long as the group may call it; it lasts
        // to the end of the round.
        compare.ItemRendererFunction = [&items](const auto& item) {
            return std::string(item == items[0] ? "DataCompareItemRenderer.Left" : "DataCompareItemRenderer");
        };
        compare.SetDataSource(items);
        compare.IntervalComponent->SetData(first->IntervalDiff());

        auto& teams = MakeGroup<DataGroup>(screen, "Teams", 52, true);
        teams.ItemRendererFunction = [](const auto&) { return std::string("TeamOffsetItemRenderer"); };
        teams.SetDataSource(items);
        auto service = std::make_shared<TeamAssetService>();
        service->TeamAssetDataModel = std::make_shared<TeamAssetDataModel>();
        // The panels come with the renderers, so this runs after the data source is set. Passing
        // true includes inactive panels. Each gets its assets late, so Invalidate asks it to
        // update with them.
        for (auto* panel : teams.gameObject().GetComponentsInChildren<Display::OffsetTeamInfoComponent>(true)) {
            panel->SeasonTeamAsset = season;
            panel->TeamAssetService = service;
            panel->Invalidate();
        }
        // Takes the height left over, so that the groups above keep the heights they were given.
        screen.Cell("Rest").Flexible();
        // Layout, bindings and readouts get twenty frames to settle before anything is checked.
        Frames(20);

        // Each group shows the two selected drivers, the first one first.
        for (DataGroup* group : {static_cast<DataGroup*>(&telemetry), static_cast<DataGroup*>(&cards), static_cast<DataGroup*>(&compare)}) {
            ASSERT_EQ(group->ItemRenderers.size(), 2u);
            for (std::size_t i = 0; i < 2; ++i) {
                const auto* renderer = dynamic_cast<Display::DriverDataItemRenderer*>(group->GetItemRendererDisplayingItem(items[i]));
                ASSERT_NE(renderer, nullptr);
                // Compares addresses: the renderer must hold this very driver object, and one with
                // equal values would not do.
                EXPECT_EQ(renderer->DriverData(), items[i].get());
            }
            EXPECT_LT(group->GetItemRendererDisplayingItem(items[0])->gameObject().GetSiblingIndex(),
                      group->GetItemRendererDisplayingItem(items[1])->gameObject().GetSiblingIndex());
        }
        auto* firstCard = dynamic_cast<Display::DriverDataItemRenderer*>(cards.GetItemRendererDisplayingItem(items[0]));
        EXPECT_EQ(firstCard->PositionComponent->DriverLabel->text(), LabelOf(*firstCard));
        // The race is generated, so the expected texts are read from the driver's own data instead
        // of being written out here.
        EXPECT_EQ(firstCard->LapTimeComponent->Flashable->Label->text(), first->LapTime()->Text());
        auto* firstTelemetry = dynamic_cast<Display::DriverDataItemRenderer*>(telemetry.GetItemRendererDisplayingItem(items[0]));
        // The readout is a whole number. With the default rounding mode nearbyint takes halves to
        // the even neighbour, so 212.5 becomes 212 and 213.5 becomes 214; a dial that rounds
        // otherwise would fail on such a speed.
        EXPECT_EQ(firstTelemetry->TelemetryComponent->CarSpeedDial->Readout->gameObject().GetComponent<engine::Text>()->text(),
                  std::to_string(static_cast<int>(std::nearbyint(first->Telemetry()->CarSpeed()))));
        // The first driver is the reference: compared with itself it shows no difference.
        const auto second = std::dynamic_pointer_cast<Timing::DriverDataVO>(items[1]);
        for (DataGroup* group : {static_cast<DataGroup*>(&telemetry), static_cast<DataGroup*>(&compare)})
            for (const auto& [item, shown] : {std::pair{items[0], std::string()}, std::pair{items[1], second->LapTimeDiff()->Text()}}) {
                auto* renderer = dynamic_cast<Display::DriverDataItemRenderer*>(group->GetItemRendererDisplayingItem(item));
                ASSERT_NE(renderer->LaptimeDiffComponent.Get(), nullptr);
                EXPECT_EQ(renderer->LaptimeDiffComponent->Flashable->Label->text(), shown);
            }
        // Keeps the loop above meaningful: were the second driver's difference empty too, both
        // cards would pass while showing nothing.
        EXPECT_FALSE(second->LapTimeDiff()->Text().empty());
        auto* telemetryCard = dynamic_cast<Display::TelemetryItemRenderer*>(firstTelemetry);
        auto* battle = telemetryCard->BattleModeButton.Get();
        ASSERT_NE(battle, nullptr) << "the telemetry card carries the battle-mode switch";
        EXPECT_NE(telemetryCard->RemoveDriverButton.Get(), battle->SimpleButtonComponent.Get()) << "apart from its remove button";
        // Each logged error becomes a failure of its own with its text, so the result names the
        // cause and not just a count.
        for (const auto& line : Lines(engine::LogType::Error))
            ADD_FAILURE() << line;
        // The screenshot needs the open display, so it comes before the resets. The loop goes
        // first and the display after it.
        Keep("driver-panels", size);
        loop.reset();
        display.reset();
    }
}
