// The panels around the grid: the best-lap banner, the race-state banner and its notification, the
// session progress line, the sector boards, the legend's content and layout and the rotating tips;
// and a scene of them (set TIMING_SCREENSHOT_DIR to keep its screenshot).
#include "display/banners/BestLapPerformerComponent.h"
#include "display/banners/RaceStateChangeMessage.h"
#include "display/banners/RaceStateNotificationComponent.h"
#include "display/banners/SessionProgressComponent.h"
#include "display/grid/DataGridConfigurationJson.h"
#include "display/grid/MultiColumnConfiguration.h"
#include "display/legend/LegendComponent.h"
#include "display/panels/InsightsTextComponent.h"
#include "display/panels/SectorIndicatorComponent.h"
#include "display/states/CatalogueLooks.h"
#include "display/tips/TipItemComponent.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Display.h"
#include "framework/Framework.h"
#include "tests/display/ContentTexts.h"
#include "tests/display/DisplayCellFixture.h"
#include "ui/localisation/LocalisationAssets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Korvane::Display;
using namespace Korvane::Timing;
using namespace displaytests;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// Configures just two states, yellow and red flag. The notification test relies on SafetyCar
// having no entry, so adding it here would change what that test sees.
std::shared_ptr<RaceStateConfigs> RaceLooks() {
    auto configs = std::make_shared<RaceStateConfigs>();
    for (auto [state, colour] : {std::pair{Korvane::RaceState::YellowFlag, "#F5C518"}, {Korvane::RaceState::RedFlag, "#E03C31"}}) {
        auto config = std::make_shared<RaceStateConfig>();
        config->State = state;
        config->BannerConfig = std::make_shared<RaceStateBannerConfig>();
        config->BannerConfig->BackgroundColour.Text = colour;
        config->BannerConfig->IconColour.Text = "#0F1116";
        config->BannerConfig->TextColour.Text = "#0F1116";
        config->BannerConfig->MessageKey = state == Korvane::RaceState::RedFlag ? "Components.RaceState.RedFlag" : "";
        configs->Assets.push_back(config);
    }
    return configs;
}

ColumnConfigurationPtr Column(const std::string& key) {
    auto column = std::make_shared<ColumnConfiguration>();
    column->SetColumnNameKey(key);
    return column;
}

LegendDescriptorAssetPtr Explanation(const std::string& key, int states = 0) {
    auto asset = std::make_shared<LegendDescriptorAsset>();
    asset->ColumnNameKey = key;
    asset->localizedTitle = key + ".Title";
    for (int i = 0; i < states; ++i) {
        auto state = std::make_shared<StateDescriptor>();
        state->Title = key + ".State" + std::to_string(i);
        asset->columnStates.push_back(state);
    }
    return asset;
}

} // namespace

TEST_F(DisplayCells, TheBestLapBannerShowsTheHolderAndHidesWithoutOne) {
    auto& banner = Make<BestLapPerformerComponent>("BestLap");
    banner.Build();
    auto best = std::make_shared<BestLapPerfomerDriverVO>();
    best->SetDriver("Varga").SetTime("1:29.512").SetLapNo(23);
    banner.SetBestLap(best);
    // Read without a step in between: SetBestLap fills the labels at once, with the surname in
    // capitals.
    EXPECT_EQ(banner.DriverSurname->text(), "VARGA");
    EXPECT_EQ(banner.LapNo->text(), "L23");
    // A missing lap number leaves the prefix alone; the label follows the bound object without a
    // second SetBestLap.
    best->SetLapNo(std::nullopt);
    EXPECT_EQ(banner.LapNo->text(), "L");
    // An empty driver name is how the banner is told that there is no holder; the visibility is
    // checked after a step.
    best->SetDriver("");
    Step();
    EXPECT_FALSE(banner.IsVisible());
    EXPECT_EQ(banner.DriverSurname->text(), "VARGA") << "the labels keep their texts while hidden";
    best->SetDriver("Quill");
    Step();
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_EQ(banner.DriverSurname->text(), "QUILL");
}

TEST_F(DisplayCells, ARaceStateNotificationAnnouncesEveryStateAndShowsExceptWhenClear) {
    auto model = std::make_shared<Korvane::RaceStateModel>();
    auto object = Built(root).Child("Notification", Anchor::TopBar, 40);
    // The object sleeps until the dispatcher, model, looks and banner are all assigned, so the
    // component starts with everything it needs and its first announcement goes to the recorder
    // below.
    object.object().SetActive(false);
    auto& notification = object.Add<RaceStateNotificationComponent>();
    std::vector<Korvane::RaceState> sent;
    using Messaging::MessageDispatcher;
    notification.Dispatcher = MessageDispatcher(MessageDispatcher::Function([&](const auto& message) {
        if (auto change = std::dynamic_pointer_cast<RaceStateChangeMessage>(message)) sent.push_back(change->State);
    }));
    notification.Model = model;
    notification.states = RaceLooks();
    auto& banner = object.Child("Banner", Anchor::Fill).Add<RaceStateBanner>();
    banner.Build();
    notification.banner = &banner;
    object.object().SetActive(true);
    Step();
    EXPECT_EQ(sent, std::vector{Korvane::RaceState::AllClear});
    EXPECT_FALSE(notification.IsVisible());
    model->SetRaceState(Korvane::RaceState::RedFlag);
    Step();
    EXPECT_TRUE(notification.IsVisible());
    EXPECT_EQ(banner.messageText->text(), "Components.RaceState.RedFlag") << "the key without a localisation";
    // The red flag colour #E03C31 split into its bytes: E0 = 224, 3C = 60, 31 = 49, each over 255.
    EXPECT_EQ(banner.background->color(), engine::Color(224 / 255.0f, 60 / 255.0f, 49 / 255.0f, 1));
    model->SetRaceState(Korvane::RaceState::SafetyCar); // no configuration: the strip clears, the text stays
    Step();
    EXPECT_EQ(banner.background->color(), engine::Color::clear());
    EXPECT_EQ(banner.messageText->text(), "Components.RaceState.RedFlag");
    // AllClear at the start, then RedFlag and SafetyCar: one message per state, the last one sent
    // even without a configuration.
    EXPECT_EQ(sent.size(), 3u);
    notification.SetIconOnly(true);
    EXPECT_FALSE(banner.messageText->enabled());
}

TEST_F(DisplayCells, AProgressLineFlashesItsValueInTheLookOfItsDanger) {
    auto session = std::make_shared<Korvane::SessionModel>();
    auto raceState = std::make_shared<Korvane::RaceStateModel>();
    auto looks = std::make_shared<SessionProgressAssets>();
    for (auto [state, colour] : {std::pair{SessionProgressState::Default, White}, {SessionProgressState::InDanger, Purple}}) {
        auto look = Tinted<SessionProgressAsset>(colour);
        look->State = state;
        looks->Assets.push_back(look);
    }
    auto& progress = MakeInactive<SessionProgressComponent>("Progress");
    progress.SessionModel = session;
    // Settings for a line go through this callback because the component makes its lines itself.
    // The lambda holds the looks and the race state model by reference, so they have to live as
    // long as lines are being made.
    progress.ConfigureLine = [&](RaceStateEnabledSessionProgressItemRenderer& line) {
        line.SessionProgressAssets = looks;
        line.RaceStates = RaceLooks();
        line.RaceStateModel = raceState;
    };
    auto qualifying = std::make_shared<Korvane::QualifyingSessionProgressVO>();
    qualifying->SetDescription("Q2");
    qualifying->SetValue("03:12");
    session->SetProgress(qualifying);
    progress.gameObject().SetActive(true);
    Step();
    auto* line = progress.Line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Flashable->Label->text(), "03:12");
    EXPECT_EQ(TextColour(*line->Flashable), engine::Color(White));
    EXPECT_EQ(line->descriptionLabel->text(), "Q2");
    qualifying->SetValue("01:59");
    qualifying->SetDanger(true);
    // Value and danger change together; half a second lets the flash end, so the colour read is
    // the resting one.
    StepFor(0.5);
    EXPECT_EQ(TextColour(*line->Flashable), engine::Color(Purple));
    raceState->SetRaceState(Korvane::RaceState::RedFlag);
    Step();
    EXPECT_EQ(line->descriptionLabel->text(), "Q2") << "the line follows the announcement, not the model";
    // This test hands the message to the line directly instead of sending it through a dispatcher.
    line->HandleRaceStateChangeMessage(*RaceStateChangeMessage::InstanceOf()->SetState(Korvane::RaceState::RedFlag));
    Step();
    EXPECT_EQ(line->descriptionLabel->text(), "Components.RaceState.RedFlag") << "a timed session shows the state's message";

    auto race = std::make_shared<Korvane::RaceSessionProgressVO>();
    race->SetDescription("Lap 14");
    session->SetProgress(race);
    Step(2);
    // Line() is asked again because the new kind of progress may have brought a new line, which
    // would leave the old pointer stale. The red flag is still set in the model at this point.
    ASSERT_NE(progress.Line(), nullptr);
    EXPECT_EQ(progress.Line()->descriptionLabel->text(), "Lap 14") << "a race keeps its lap text";
}

TEST_F(DisplayCells, SectorBoardsShowTheirSectorInTheLookOfItsTime) {
    auto looks = std::make_shared<TimeBoardAssets>();
    // Hidden is given a colour with alpha 0, which the check on the third board looks for.
    for (auto [state, colour] : {std::pair{TimeState::Default, White}, {TimeState::OverallBest, Purple}, {TimeState::Hidden, engine::Color32{0, 0, 0, 0}}}) {
        auto look = Tinted<TimeBoardAsset>(colour);
        look->TimeState = state;
        looks->Assets.push_back(look);
    }
    auto& container = Make<SectorIndicatorComponentContainer>("Sectors");
    container.Build(looks);
    ASSERT_EQ(container.SectorsComponents().size(), 3u);
    auto combined = std::make_shared<TimeVOCombined>();
    auto s1 = SectorTimeVO::InstanceOf(), s2 = SectorTimeVO::InstanceOf();
    s2->SetState(TimeState::OverallBest);
    s1->SetState(TimeState::PitOut); // no look: falls back to Default
    // Sector 3 is never set, so its board gets no time at all; its label still reads 3 and only
    // the look hides it.
    combined->SetSector1(s1).SetSector2(s2);
    container.SetData(combined);
    Step();
    const auto& boards = container.SectorsComponents();
    // The times were given no text, so a board shows its sector's number, counted from 1: index 1
    // reads 2.
    EXPECT_EQ(boards[1]->Flashable->Label->text(), "2");
    EXPECT_EQ(TextColour(*boards[1]->Flashable), engine::Color(Purple));
    EXPECT_EQ(TextColour(*boards[0]->Flashable), engine::Color(White));
    EXPECT_EQ(boards[2]->Flashable->Label->text(), "3");
    EXPECT_EQ(TextColour(*boards[2]->Flashable).a, 0) << "a board without a time shows the hidden look";
    s1->SetState(TimeState::OverallBest);
    Step();
    // One flash for the first value and one for this change; board 2 has had its first value
    // alone.
    EXPECT_EQ(boards[0]->Flashable->flashes(), 2);
    EXPECT_EQ(boards[1]->Flashable->flashes(), 1) << "only the changed board repaints";
}

TEST(LegendContent, ExplainsEachShownColumnOnceAndLaysOutTheGeneralStates) {
    DataGridConfiguration grid;
    auto multi = std::make_shared<MultiColumnConfiguration>();
    // A multi column is replaced by its children, here Gap and Interval; the null between them is
    // skipped, as is the null in the grid's own list.
    multi->Columns = {Column("Gap"), nullptr, Column("Interval")};
    auto empty = std::make_shared<MultiColumnConfiguration>(); // no children: stands for itself
    empty->SetColumnNameKey("Tyre");
    // Gap and Position each come twice and are kept where they first occur, Unexplained has no
    // asset and falls out, which leaves Position, Gap, Interval, Tyre.
    grid.Columns = {Column("Position"), nullptr, Column("Gap"), multi, Column("Unexplained"), empty, Column("Position")};
    LegendAssets assets;
    // Listed in another order than the grid's columns, so the result shows that the grid decides
    // the order.
    assets.Columns = {Explanation("Interval", 1), Explanation("Gap", 2), Explanation("Position"), Explanation("Tyre")};
    std::vector<std::string> shown;
    for (const auto& column : LegendContent::ColumnsOf(&grid, assets))
        shown.push_back(column->ColumnNameKey);
    EXPECT_EQ(shown, (std::vector<std::string>{"Position", "Gap", "Interval", "Tyre"}));
    std::vector<std::string> states;
    for (const auto& state : LegendContent::StatesOf(LegendContent::ColumnsOf(&grid, assets)))
        states.push_back(state->Title);
    EXPECT_EQ(states, (std::vector<std::string>{"Gap.State0", "Gap.State1", "Interval.State0"})) << "states follow their columns";

    struct Case {
        int states, columns, rows;
    };
    // Rows are states over columns rounded up: 5 in 2 gives 3, 4 in 2 gives 2 and no states give
    // 0. A column count of 0 is treated as 1, so 3 states take 3 rows.
    for (Case c : {Case{5, 2, 3}, Case{4, 2, 2}, Case{1, 2, 1}, Case{0, 2, 0}, Case{3, 1, 3}, Case{3, 0, 3}})
        EXPECT_EQ(LegendContent::Rows(c.states, c.columns), c.rows) << c.states << " in " << c.columns;
    // Filled row by row from index 0: 4 / 2 = row 2, 4 % 2 = column 0.
    EXPECT_EQ(LegendContent::Place(4, 2).Row, 2);
    EXPECT_EQ(LegendContent::Place(4, 2).Column, 0);
}

TEST_F(DisplayCells, TheLegendMakesItsBodyOnExpandingAndDropsItOnCollapsing) {
    auto grid = std::make_shared<DataGridConfiguration>();
    grid->Columns = {Column("Gap")};
    auto assets = std::make_shared<LegendAssets>();
    assets->Columns = {Explanation("Gap", 1)};
    for (int i = 0; i < 5; ++i)
        assets->GeneralStates.push_back(std::make_shared<StateDescriptor>());
    auto& legend = Make<LegendComponent>("Legend");
    legend.BodyColumns = 2;
    legend.Configure(grid, assets);
    std::vector<bool> changes;
    legend.OnIsExpandedChanged.AddListener([&](bool expanded) { changes.push_back(expanded); });
    Step();
    EXPECT_EQ(legend.Body(), nullptr);
    // Collapsed, the legend takes CtaHeight and nothing more; the body adds its height once
    // expanded.
    EXPECT_EQ(legend.PreferredHeight(), LegendComponent::CtaHeight);
    legend.ToggleIsExpanded();
    Step();
    ASSERT_NE(legend.Body(), nullptr);
    EXPECT_EQ(legend.Body()->GeneralStateRows(), 3);
    EXPECT_GT(legend.PreferredHeight(), LegendComponent::CtaHeight);
    // Already expanded, so this raises no event; the list of changes holds just one true and one
    // false.
    legend.SetIsExpanded(true);
    legend.SetIsExpanded(false);
    Step();
    EXPECT_EQ(legend.Body(), nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(DisplayCells, TipsRotateEveryTenSecondsAndAnEmptyCollectionShowsNothing) {
    auto collection = std::make_shared<LoadingScreenHintCollectionAsset>();
    for (int i = 0; i < 3; ++i) {
        auto tip = std::make_shared<StateDescriptor>();
        tip->Title = "Tip" + std::to_string(i);
        collection->Tips.push_back(tip);
    }
    auto& tips = Make<TipItemComponent>("Tips");
    tips.Seed = 7;
    tips.LoadedAssetBundleModel = collection;
    // Puts the samples half way through each tip's ten seconds: the index is read at 5 s, again at
    // 9.5 s just before the change, then at 15 s. The later rounds reach 25 s and 35 s, where the
    // index has gone from 2 back to 0.
    StepFor(5);
    std::vector<int> shown{tips.TipsIndex()};
    for (int i = 0; i < 3; ++i) {
        StepFor(4.5);
        EXPECT_EQ(tips.TipsIndex(), shown.back()) << "a tip stays ten seconds";
        StepFor(5.5);
        shown.push_back(tips.TipsIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    ASSERT_NE(tips.Shown(), nullptr);
    // Compared with the component's own list, since the seed may give it another order than the
    // collection's.
    EXPECT_EQ(tips.Shown()->Data(), tips.Tips()[0]);

    auto& none = Make<TipItemComponent>("NoTips");
    none.LoadedAssetBundleModel = std::make_shared<LoadingScreenHintCollectionAsset>();
    Step();
    // Eleven seconds pass the first change at ten, so an empty list is also tried at the moment a
    // tip would rotate.
    StepFor(11);
    EXPECT_EQ(none.Shown(), nullptr);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(DisplayCells, AnInsightTextFollowsItsInsightAndListensOnceWhenBoundTwice) {
    auto& cell = Make<InsightsTotalComponent>("Total");
    cell.TotalLabel = &Built(cell.gameObject()).Label("");
    auto points = Korvane::Insights::InsightPointVO::InstanceOf();
    points->SetText("25");
    cell.SetData(points);
    // Binding the same insight again must not leave a second listener behind that outlives the
    // cell.
    cell.SetData(points);
    Step();
    EXPECT_EQ(cell.TotalLabel->text(), "25");
    points->SetText("43");
    Step();
    EXPECT_EQ(cell.TotalLabel->text(), "43");
    engine::Object::Destroy(cell.gameObject());
    // A step completes the destruction. The text set afterwards must not reach the cell; there is
    // nothing left to compare, so the check is that the call returns.
    Step();
    points->SetText("50"); // no listener is left on the insight
}

TEST_F(DisplayCells, ASceneOfTheBannersLegendAndSectorBoards) {
    auto display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
    auto texts = EnglishTexts();
    root.AddComponent<engine::Canvas>();
    // One unit is one pixel, so the widths and margins below can be read off the 1280x720 screen.
    root.AddComponent<engine::CanvasScaler>().uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    Built screen(root);
    screen.Background("background");
    Built left = screen.Child("Panels", Anchor::LeftColumn, 440, {.left = 12, .top = 12, .bottom = 12});
    left.Column(8);
    // Cells that lay out rows of their own stay at their height in the column.
    auto fixed = [](Built cell) {
        // Takes the cell's own stretch away so that the spacer further down gets the spare height.
        // The cell must already carry a LayoutElement.
        cell.object().GetComponent<engine::LayoutElement>()->SetFlexibleHeight(0);
        return cell;
    };

    auto raceStates = CatalogueLooks::Get<RaceStateConfigs>("looks-RaceStateConfigs");
    ASSERT_TRUE(raceStates);
    for (auto state : {Korvane::RaceState::YellowFlag, Korvane::RaceState::RedFlag, Korvane::RaceState::SafetyCar,
                       Korvane::RaceState::VirtualSafetyCar, Korvane::RaceState::ChequeredFlag}) {
        Built strip = fixed(left.Cell("Banner", 0, 36));
        strip.object().SetActive(false);
        auto& banner = strip.Add<RaceStateBanner>();
        banner.LocalisationController = texts;
        banner.Build();
        strip.object().SetActive(true);
        // Needs a catalogue entry for each of the five states, unlike RaceLooks with its two.
        banner.SetConfig(FindRaceStateConfig(raceStates.get(), state)->BannerConfig);
    }

    auto& best = fixed(left.Cell("BestLap", 0, 40)).Add<BestLapPerformerComponent>();
    best.Build();
    auto holder = std::make_shared<BestLapPerfomerDriverVO>();
    holder->SetDriver("Varga").SetTime("1:29.512").SetLapNo(23);
    best.SetBestLap(holder);

    auto session = std::make_shared<Korvane::SessionModel>();
    auto raceState = std::make_shared<Korvane::RaceStateModel>();
    Built progressCell = fixed(left.Cell("Progress", 0, 44));
    progressCell.Background("surface");
    progressCell.object().SetActive(false);
    auto& progress = progressCell.Add<SessionProgressComponent>();
    progress.SessionModel = session;
    // Set before the cell is activated, so the first line is made with the catalogue looks and
    // English texts.
    progress.ConfigureLine = [&](RaceStateEnabledSessionProgressItemRenderer& line) {
        line.LocalisationController = texts;
        line.SessionProgressAssets = CatalogueLooks::Get<SessionProgressAssets>("looks-SessionProgressAssets");
        line.RaceStates = raceStates;
        line.RaceStateModel = raceState;
    };
    auto qualifying = std::make_shared<Korvane::QualifyingSessionProgressVO>();
    qualifying->SetDescription("Q2");
    qualifying->SetValue("01:42");
    qualifying->SetDanger(true);
    session->SetProgress(qualifying);
    progressCell.object().SetActive(true);

    auto boards = CatalogueLooks::Get<TimeBoardAssets>("looks-TimeBoardAssets");
    // Seven different states over nine boards, with Default and PersonalBest shown twice; the
    // times carry no text.
    const TimeState rows[][3] = {{TimeState::OverallBest, TimeState::PersonalBest, TimeState::Default},
                                 {TimeState::PersonalBest, TimeState::Default, TimeState::Hidden},
                                 {TimeState::InPit, TimeState::Stopped, TimeState::Retired}};
    for (const auto& row : rows) {
        Built line = fixed(left.Cell("Boards", 0, 26));
        line.Row(8);
        auto& container = line.Cell("Sectors", 132).Add<SectorIndicatorComponentContainer>();
        container.Build(boards);
        auto combined = std::make_shared<TimeVOCombined>();
        TimeVOPtr sectors[3];
        for (int i = 0; i < 3; ++i) {
            sectors[i] = SectorTimeVO::InstanceOf();
            sectors[i]->SetState(row[i]);
        }
        combined->SetSector1(sectors[0]).SetSector2(sectors[1]).SetSector3(sectors[2]);
        container.SetData(combined);
        // Takes the rest of the row so that the boards keep their width of 132.
        line.Cell("Rest").Flexible();
    }

    // The one cell in the column that stretches: it takes the height the fixed cells leave and
    // pushes the tip to the bottom.
    left.Cell("Spacer").object().AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    Built tipCell = fixed(left.Cell("Tip", 0, 72));
    tipCell.Background("surface");
    auto& tips = tipCell.Add<TipItemComponent>();
    tips.LoadedAssetBundleModel = CatalogueLooks::Get<LoadingScreenHintCollectionAsset>("tips-loading");
    tips.ConfigureTip = [&](TipItemRenderer& tip) { tip.LocalisationController = texts; };
    tips.Seed = 3;

    // 468 is the left column's margin of 12 and width of 440 plus a gap of 16.
    Built right = screen.Child("Legend", Anchor::Fill, 0, {.left = 468, .right = 12, .top = 12, .bottom = 12});
    Built legendCell = right.ScrollList("Scroll").Cell("LegendCell");
    legendCell.object().SetActive(false);
    auto& legend = legendCell.Add<LegendComponent>();
    legend.LocalisationController = texts;
    legend.BodyColumns = 2;
    // Reads the Laps grid from the content directory, so the legend explains the columns of a real
    // configuration. A file that cannot be opened would give the parser an empty text.
    legend.Configure(ReadDataGridConfiguration(engine::json::Parse([] {
                         std::ifstream in(std::filesystem::path(TIMING_CONTENT_DIR) / "grids/Laps.json");
                         std::stringstream text;
                         text << in.rdbuf();
                         return text.str();
                     }())),
                     CatalogueLooks::Get<LegendAssets>("legend"));
    legendCell.object().SetActive(true);
    // Expanded after activation, and half a second follows so that the body and running flashes
    // have settled before the checks and the screenshot.
    legend.SetIsExpanded(true);
    StepFor(0.5);
    EXPECT_EQ(progress.Line()->descriptionLabel->text(), "Q2");
    ASSERT_NE(legend.Body(), nullptr);
    EXPECT_FALSE(legend.Body()->ShownColumns().empty());
    if (const char* folder = std::getenv("TIMING_SCREENSHOT_DIR")) {
        EXPECT_TRUE(display->SaveScreenshot((std::filesystem::path(folder) / "display-panels-1280x720.png").string()));
    }
    // One failure per logged error, and none of them ends the loop, so all are listed.
    for (const auto& line : log.Texts(engine::LogType::Error)) {
        ADD_FAILURE() << line;
    }
}
