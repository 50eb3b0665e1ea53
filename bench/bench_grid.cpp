// The Laps grid of a full field (20 cars) updated on every clock tick: whole frames (commit, layout,
// drawing) with a third of the cells taking a new text and state each frame, so a third of the cells
// are flashing, at 1280x720 and at 1080x1920 scale 3, drawing again what changed or the whole screen;
// the grid's own share of the frame (all but the drawing) and the heap allocations of a warm frame.
#include "bench/CountAllocations.h"
#include "bench/SaveFrame.h"
#include "display/DisplayAssetTypes.h"
#include "display/grid/DataGrid.h"
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/GridConfigurations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"
#include "feed/processor/OmbrixData2.h"
#include "feed/topics/DriverRaceLine.h"
#include "framework/contexts/Context.h"
#include "model/DriverDataModel.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverDataCommandRequest.h"
#include "ui/builder/Built.h"
#include "ui/flashable/FlashableComponent.h"

#include <benchmark/benchmark.h>
#include <chrono>


using namespace Korvane;

namespace {

constexpr int Cars = 20;
using Flashable = Korvane::Common::UI::Components::Animations::FlashableComponent;

struct LapsGrid {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    std::unique_ptr<engine::Display> display;
    std::shared_ptr<Timing::DriverDataModel> model = std::make_shared<Timing::DriverDataModel>();
    Timing::RowListPtr rows;
    // The cells that change, and the two texts each takes in turn.
    std::vector<Timing::TimeVO*> changing;
    std::vector<std::array<std::string, 2>> texts;
    int tick = 0;
    engine::GameObject* gridObject = nullptr;
    // The device's drawing: from the end of the layout phases to the end of the render phase.
    std::chrono::steady_clock::time_point renderStart;
    double renderMs = 0;
    engine::PlayerLoop::Hook beforeRender, afterRender;

    LapsGrid(int width, int height, float scale)
        : display(engine::Display::Open({.headless = true, .width = width, .height = height})) {
        Display::RegisterDisplayAssetTypes();
        auto laps = Display::GridConfigurations::Get("Laps");
        model->RegisterActiveColumns(this, Display::DataGridConfigurationExtensions::GetAllColumnNames(laps.get()));
        BuildRows();
        engine::GameObject* page = nullptr;
        {
            engine::ConstructionScope scope;
            page = &engine::GameObject::Create("Page");
            page->AddComponent<Quillory::Velloch::Framework::Contexts::Context>();
        }
        auto& canvas = engine::GameObject::Create("Canvas", page);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().scaleFactor = scale;
        auto& grid = Quillory::Sprigo::UI::Builder::Built(canvas)
                         .Child("Grid", Quillory::Sprigo::UI::Builder::Anchor::Fill)
                         .Add<Display::DataGrid>();
        auto filters = std::make_shared<Display::FilterContext>();
        filters->ViewportConfigModel = std::make_shared<ViewportConfigModel>();
        auto viewport = std::make_shared<ViewportConfig>();
        viewport->ViewportWidth = static_cast<float>(width) / scale;
        viewport->ViewportHeight = static_cast<float>(height) / scale;
        filters->ViewportConfigModel->SetViewportConfig(viewport);
        grid.ColumnFilterContext = filters;
        gridObject = &grid.gameObject();
        beforeRender = engine::PlayerLoop::AddHook(engine::FramePhase::PostLayout,
                                                   [this] { renderStart = std::chrono::steady_clock::now(); });
        afterRender = engine::PlayerLoop::AddHook(engine::FramePhase::Render, [this] {
            renderMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - renderStart).count();
        });
        loop.Step(1.0 / 30);
        grid.SetConfiguration(laps);
        grid.SetData(*rows);
        for (int i = 0; i < 30; ++i)
            loop.Step(1.0 / 30);
    }

    // A full field a second apart, each car with a last lap and three sectors.
    static std::shared_ptr<StreamFeeds::OmbrixData2> Field() {
        auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
        snapshot->DriverList = std::make_shared<StreamFeeds::DriverList>();
        snapshot->TimingDataRace = std::make_shared<StreamFeeds::DriverRacePage>();
        for (int i = 1; i <= Cars; ++i) {
            const std::string number = std::to_string(i);
            auto driver = std::make_shared<StreamFeeds::Driver>();
            driver->RacingNumber = number;
            driver->Tla = "D" + number;
            driver->TeamColour = "3671C6";
            driver->Line = i;
            snapshot->DriverList->Set(number, driver);
            auto line = std::make_shared<StreamFeeds::DriverRaceLine>();
            line->RacingNumber = number;
            line->Line = i;
            line->ShowPosition = true;
            line->GapToLeader = i == 1 ? "LAP 12" : "+" + std::to_string(i) + ".100";
            line->IntervalToPositionAhead->Value = i == 1 ? "LAP 12" : "+1.100";
            line->LastLapTime = std::make_shared<StreamFeeds::DriverLineStat>();
            line->LastLapTime->Value = "1:2" + std::to_string(i % 10) + ".456";
            line->Sectors.Resize(3);
            for (int s = 0; s < 3; ++s) {
                line->Sectors[s] = std::make_shared<StreamFeeds::DriverLineSector>();
                line->Sectors[s]->Value = "2" + std::to_string(s + 6) + ".123";
            }
            snapshot->TimingDataRace->Lines.Set(number, line);
        }
        return snapshot;
    }

    void BuildRows() {
        auto snapshot = Field();
        Timing::BuildRaceDriverDataCommand command;
        command.DriverDataModel = model;
        command.SessionModel = std::make_shared<SessionModel>();
        command.PlaybackModel = std::make_shared<PlaybackModel>();
        auto request = Timing::TabularDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        request->SetResponder(
            [this](const auto& r) {
                rows = std::static_pointer_cast<Timing::DriverDataCommandResponse>(r)->DriverData2;
            },
            {});
        command.SetPayload(request);
        static_cast<Quillory::Velloch::Framework::Commands::ICommand&>(command).Execute();
        // A third of the cells: the gap, the last lap and the first sector of every car, the
        // interval of every other.
        for (const auto& holder : *rows) {
            auto* car = dynamic_cast<Timing::DriverDataVO*>(holder->Value().get());
            if (!car) continue;
            for (const auto& cell : {car->Gap(), car->LapTime(), car->SectorTime1()}) {
                changing.push_back(cell.get());
                texts.push_back({cell->Text(), cell->Text() == "1:27.001" ? "1:27.002" : "1:27.001"});
            }
            if (std::stoi(car->RacingNumber()) % 2 == 0) {
                changing.push_back(car->Interval().get());
                texts.push_back({car->Interval()->Text(), "+0.999"});
            }
        }
    }

    // One clock tick: the changing cells take their other text and state.
    void Tick() {
        ++tick;
        for (std::size_t i = 0; i < changing.size(); ++i) {
            changing[i]->SetText(texts[i][static_cast<std::size_t>(tick % 2)]);
            changing[i]->SetState(tick % 2 ? Timing::TimeState::PersonalBest : Timing::TimeState::Default);
        }
        loop.Step(1.0 / 30);
    }
};

void Frames(benchmark::State& state, int width, int height, float scale) {
    LapsGrid grid(width, height, scale);
    for (int i = 0; i < 10; ++i)
        grid.Tick();
    SaveFrame(*grid.display, "LapsGrid_" + std::to_string(width) + "x" + std::to_string(height));
    grid.renderMs = 0;
    double totalMs = 0;
    const std::uint64_t before = allocations.load();
    std::uint64_t frames = 0;
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        // Clearing the screen makes the device draw the next frame whole.
        if (whole) grid.display->device().Clear(engine::Color::black());
        const auto start = std::chrono::steady_clock::now();
        grid.Tick();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["frame_ms"] = totalMs / static_cast<double>(frames);
    state.counters["grid_ms"] = (totalMs - grid.renderMs) / static_cast<double>(frames);
    state.counters["changing_cells"] = static_cast<double>(grid.changing.size());
    int flashing = 0, flashables = 0;
    for (auto* cell : grid.gridObject->GetComponentsInChildren<Flashable>()) {
        ++flashables;
        flashing += cell->IsFlashing();
    }
    state.counters["cells_flashing"] = flashing;
    state.counters["flashables"] = flashables;
}

void BM_LapsGridFrame_1280x720(benchmark::State& state) {
    Frames(state, 1280, 720, 1);
}
// Argument 0: the device draws again only what changed; 1: every frame whole.
BENCHMARK(BM_LapsGridFrame_1280x720)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LapsGridFrame_1080x1920_Scale3(benchmark::State& state) {
    Frames(state, 1080, 1920, 3);
}
BENCHMARK(BM_LapsGridFrame_1080x1920_Scale3)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
