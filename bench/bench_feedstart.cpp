// The feed start of the module, over loopback against an in-process timing-server on a full generated
// race: a replay launch until the first current snapshot, beside the curl program downloading the same
// topic files in the same run; and, live, the time from a feed call leaving the server to the stored
// delta reaching the main thread (DeltaLoadedMessage), with frames of 1/30 s. The playback clock's
// designed 4 s buffer behind the live edge comes on top of the live figure.
#include "bench/LoopbackRace.h"
#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/OmbrixModel.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/Framework.h"
#include "framework/messages/MessageHandlerRecord.h"
#include "framework/messages/MessagingUtil.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/common/ApplicationStateModel.h"
#include "timing/host.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// With FEEDSTART_TRACE set, every log line of a launch goes to stderr with its frame and time since
// the launch call: where the frames and milliseconds of a launch go.
struct Trace {
    int frame = 0;
    Clock::time_point start = Clock::now();
};
Trace& TheTrace() {
    static Trace trace;
    return trace;
}
void SetLaunchLogHandler() {
    if (!std::getenv("FEEDSTART_TRACE")) {
        engine::Log::SetHandler([](engine::LogType, const std::string&) {});
        return;
    }
    engine::Log::SetHandler([](engine::LogType, const std::string& text) {
        const auto& trace = TheTrace();
        std::fprintf(stderr, "[frame %4d %8.1f ms] %s\n", trace.frame,
                     std::chrono::duration<double, std::milli>(Clock::now() - trace.start).count(),
                     text.c_str());
    });
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using LoopbackRace::Race;
using LoopbackRace::ServerFor;

// Without a streaming status file: the launches here are replays.
const Race& TheRace() {
    static const Race race = LoopbackRace::Generate("bench-feedstart-race", false);
    return race;
}

// The module, started up and ready for a launch; frames every `frameSeconds` of real time (0: at once).
struct Module {
    timing_module* module = nullptr;
    double frameSeconds = 0;

    explicit Module(double frame)
        : frameSeconds(frame) {
        timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module);
        Until(
            [] {
                auto* context = Korvane::ShellScenes::Context();
                auto state = context ? context->Get<Korvane::ApplicationStateModel>() : nullptr;
                return state && state->State() == Korvane::ApplicationState::Started;
            },
            20);
    }
    ~Module() { timing_destroy(module); }
    // Unthrottled frames step the module's clock by the real time between them: at 1/30 s each, the
    // module's bounds in time would pass a thousand times too early.
    bool Until(const std::function<bool()>& condition, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        auto next = Clock::now();
        auto last = Clock::now();
        while (!condition()) {
            if (Clock::now() > end) return false;
            if (frameSeconds > 0) {
                next +=
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
                std::this_thread::sleep_until(next);
            }
            const auto now = Clock::now();
            const double step =
                frameSeconds > 0 ? 1.0 / 30 : std::max(1e-6, std::chrono::duration<double>(now - last).count());
            last = now;
            timing_run_frame(module, step);
            ++TheTrace().frame;
        }
        return true;
    }
    template <class T> std::shared_ptr<T> Get() const { return Korvane::ShellScenes::Context()->Get<T>(); }
};

// Launch to the first current snapshot; the argument is the frame rate (0: frames as fast as they run).
void BM_ReplayLaunchToFirstSnapshot(benchmark::State& state) {
    const Race& race = TheRace();
    TimingServer::Server server(ServerFor(race));
    const std::string folder = LoopbackRace::SessionUrl(server, race);
    const std::string curl = LoopbackRace::CurlCommand(server, race);
    SetLaunchLogHandler();
    double curlSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto curlStart = Clock::now();
        if (std::system(curl.c_str()) != 0) state.SkipWithError("curl failed");
        curlSeconds += std::chrono::duration<double>(Clock::now() - curlStart).count();
        Module module(state.range(0) > 0 ? 1.0 / static_cast<double>(state.range(0)) : 0);
        const std::string launch = R"({"CdnBaseUrl":")" + folder + "\"}";
        const auto start = Clock::now();
        const double cpuStart = ProcessCpuSeconds();
        TheTrace() = Trace{};
        timing_call(module.module, "LaunchReplayMode", launch.c_str());
        if (!module.Until([&] { return module.Get<StreamFeeds::OmbrixModel>()->Current() != nullptr; }, 60))
            state.SkipWithError("no snapshot");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        cpuSeconds += ProcessCpuSeconds() - cpuStart;
        engine::Log::Info("first snapshot");
    }
    state.counters["curl_ms"] = 1000 * curlSeconds / static_cast<double>(state.iterations());
    // What the launch asks of the machine (every thread, the in-process server's too): on a loaded
    // machine the launch takes longer by roughly this over the cores it gets.
    state.counters["cpu_ms"] = 1000 * cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReplayLaunchToFirstSnapshot)
    ->Arg(0)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// Ten seconds of the live race from an offset of the argument's seconds, frames at 30 a second: a late
// offset brings larger states and stores, which must not slow the deltas down.
void BM_LiveDeltaToMainThread(benchmark::State& state) {
    const Race& race = TheRace();
    auto options = ServerFor(race);
    options.offset = static_cast<double>(state.range(0));
    options.liveTimestamps = true;
    TimingServer::Server server(options);
    engine::Log::SetHandler([](engine::LogType, const std::string&) {});
    std::vector<double> latencies;
    for (auto _ : state) {
        Module module(1.0 / 30);
        auto holder = std::make_shared<int>(0);
        auto record = std::make_shared<Contexts::MessageHandlerRecord>();
        record->Target = Velloch::InstanceRef::Of(holder);
        record->Method = "BenchDeltaLoaded";
        auto service = module.Get<StreamFeeds::OmbrixService>();
        bool live = false;
        record->Action = [&](const Messaging::MessagePtr&) {
            if (!live || !service->DataProcessor) return;
            latencies.push_back((engine::DateTime::UtcNow() - service->End()).TotalMilliseconds());
        };
        using Contexts::MessagingUtil;
        auto& gateway = MessagingUtil::GetMessageGateway<StreamFeeds::DeltaLoadedMessage>();
        MessagingUtil::ConfigureMessageHandler(gateway, record);
        const std::string launch = R"({"IsLive":true,"SignalRUrl":"http://127.0.0.1:)" +
                                   std::to_string(server.Port()) + "/signalr\"}";
        timing_call(module.module, "LaunchLiveMode", launch.c_str());
        module.Until(
            [&] {
                auto timing =
                    service->DataProcessor ? service->DataProcessor->GetFeedHandler("TimingData") : nullptr;
                return timing && timing->Frames() > 1;
            },
            20);
        module.Until([] { return false; }, 2); // the catch-up burst of the offset
        live = true;
        module.Until([] { return false; }, 10);
        gateway.RemoveMessageHandlerRecord(record);
    }
    if (latencies.empty()) return state.SkipWithError("no deltas arrived");
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["batches"] = static_cast<double>(latencies.size());
}
BENCHMARK(BM_LiveDeltaToMainThread)->Arg(60)->Arg(1800)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
