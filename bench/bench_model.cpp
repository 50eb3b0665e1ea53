// Cost of building the timing rows of a generated 20-car race: one build per forward tick of 1/30 s
// (the snapshot sought outside the measurement), the telemetry and map positions of those rows per
// clock tick, and the heap in use before and after building rows for every tick of the whole race.
//
// The race comes from TIMING_BENCH_ARCHIVE or is generated once beside this program (shared with the
// feed benchmark).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/PhysicalDriverDataCommand.h"
#include "tools/feed/ArchiveLoader.h"
#include "tools/sessiongen/Generator.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <chrono>
#include <cstdio>
#include <malloc.h>

namespace {

// A map as the row commands see it: only its projection.
struct ProjectionMap : engine::Component, Korvane::MapProjection {};

using namespace Korvane::Timing;
using Clock = std::chrono::steady_clock;
constexpr engine::TimeSpan Tick = engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerSecond / 30);

std::filesystem::path RaceFolder() {
    std::filesystem::path root;
    if (const char* given = std::getenv("TIMING_BENCH_ARCHIVE")) {
        root = given;
    } else {
        root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-feed-race";
        if (!std::filesystem::exists(root / "SessionInfo.json")) {
            SessionGen::Options options;
            options.Kind = SessionGen::SessionKind::Race;
            options.Seed = 1;
            options.Out = root;
            SessionGen::Generate(options);
        }
    }
    if (std::filesystem::exists(root / "ArchiveStatus.json")) return root;
    const auto info = boost::json::parse(FeedTool::ReadFile(root / "SessionInfo.json"));
    return root / std::string(info.at("Path").as_string());
}

struct Race {
    std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> Processor =
        StreamFeeds::OmbrixDataProcessor2::InstanceOf();
    engine::DateTime Epoch;
    engine::TimeSpan Duration;
};

Race& LoadedRace() {
    static Race race = [] {
        engine::Log::SetHandler([](engine::LogType, const std::string&) {});
        Race loaded;
        FeedTool::LoadArchive(RaceFolder(), *loaded.Processor);
        loaded.Epoch = loaded.Processor->Epoc();
        loaded.Duration = loaded.Processor->End() - loaded.Epoch;
        return loaded;
    }();
    return race;
}

// A page with the leaderboard's columns shown, building rows as the driver data controller would.
struct Page {
    std::shared_ptr<DriverDataModel> model = std::make_shared<DriverDataModel>();
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();
    std::shared_ptr<Korvane::MapModel> map = std::make_shared<Korvane::MapModel>();
    std::shared_ptr<Korvane::RaceStateModel> raceState = std::make_shared<Korvane::RaceStateModel>();
    std::shared_ptr<Korvane::ApplicationConfigModel> config =
        std::make_shared<Korvane::ApplicationConfigModel>();
    engine::GameObject* mapObject = nullptr;

    Page() {
        session->SetSessionType(StreamFeeds::SessionType::Race);
        model->RegisterActiveColumns(
            this, {ColumnName::LapTime, ColumnName::GapTime, ColumnName::IntervalTime, ColumnName::SectorTime,
                   ColumnName::BestLapTime, ColumnName::PitStopCount, ColumnName::LapCount,
                   ColumnName::PositionDelta, ColumnName::SectorSpeed, ColumnName::TopSpeed,
                   ColumnName::BestSectorTime, ColumnName::SectorSegmentTime, ColumnName::CurrentStint});
    }

    // The driver tracker's side: on a map, with the safety cars out.
    void ShowTracker(const engine::DateTime& firstDeltaTime) {
        model->RegisterActiveColumns(&map, {ColumnName::Telemetry, ColumnName::PositionZ});
        clock->AssignFirstDeltaTime(firstDeltaTime);
        mapObject = &engine::GameObject::Create("Map");
        map->SetMap(&mapObject->AddComponent<ProjectionMap>());
        raceState->SetRaceState(Korvane::RaceState::SafetyCar);
        auto data = std::make_shared<Korvane::ApplicationConfigData>();
        data->SafetyCarNos = {"241", "242"};
        config->SetData(data);
    }
    ~Page() {
        if (mapObject) engine::Object::DestroyImmediate(mapObject);
    }

    // A clock step: telemetry and map positions of the rows.
    void Move(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        PhysicalDriverDataCommand command;
        command.DriverDataModel = model;
        command.PlaybackModel = clock;
        command.MapModel = map;
        command.RaceStateModel = raceState;
        command.ApplicationConfigModel = config;
        auto request = PhysicalDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        command.SetPayload(request);
        command.Execute();
    }

    void Build(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        BuildRaceDriverDataCommand command;
        command.DriverDataModel = model;
        command.SessionModel = session;
        command.PlaybackModel = clock;
        auto request = TabularDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        request->SetResponder(
            [this](const auto& response) {
                model->SetDriverData2(
                    std::static_pointer_cast<DriverDataCommandResponse>(response)->DriverData2);
            },
            {});
        command.SetPayload(request);
        command.Execute();
    }
};

// From 30 minutes in, one clock tick an iteration (wrapping at the end of the race); only `step`, given
// each tick's snapshot, is timed.
template <class Step> void TimeForwardTicks(benchmark::State& state, Race& race, Page& page, Step step) {
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    engine::TimeSpan at = engine::TimeSpan::FromMinutes(30);
    race.Processor->Seek(race.Epoch + at, snapshot);
    page.Build(snapshot);
    for (auto _ : state) {
        at += Tick;
        if (at > race.Duration) at = engine::TimeSpan::FromMinutes(30);
        race.Processor->Seek(race.Epoch + at, snapshot);
        page.clock->SetCurrentTime(at.TotalSeconds());
        const auto start = Clock::now();
        step(snapshot);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_BuildRaceRowsForwardTick(benchmark::State& state) {
    Race& race = LoadedRace();
    Page page;
    TimeForwardTicks(state, race, page, [&](const auto& snapshot) { page.Build(snapshot); });
    state.counters["rows"] = static_cast<double>(page.model->DriverData2()->size());
}

// The driver tracker's cells of every row between two snapshots, on a map, safety cars included.
void BM_PhysicalRowsPerClockTick(benchmark::State& state) {
    Race& race = LoadedRace();
    Page page;
    page.ShowTracker(race.Epoch);
    TimeForwardTicks(state, race, page, [&](const auto& snapshot) { page.Move(snapshot); });
}

// Every tick of the race, once, rows and their physical cells; the heap in use after the first minute
// and at the end.
void BM_FullReplayHeap(benchmark::State& state) {
    Race& race = LoadedRace();
    for (auto _ : state) {
        Page page;
        page.ShowTracker(race.Epoch);
        std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
        double afterWarmUp = 0;
        std::int64_t ticks = 0;
        for (engine::TimeSpan at; at <= race.Duration; at += Tick, ++ticks) {
            race.Processor->Seek(race.Epoch + at, snapshot);
            page.clock->SetCurrentTime(at.TotalSeconds());
            page.Build(snapshot);
            page.Move(snapshot);
            if (ticks == 30 * 60) afterWarmUp = static_cast<double>(mallinfo2().uordblks);
        }
        state.counters["ticks"] = static_cast<double>(ticks);
        state.counters["heapAfter1min_MB"] = afterWarmUp / 1e6;
        state.counters["heapAtEnd_MB"] = static_cast<double>(mallinfo2().uordblks) / 1e6;
    }
}

} // namespace

BENCHMARK(BM_BuildRaceRowsForwardTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicalRowsPerClockTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullReplayHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
