// The connection over loopback against an in-process timing-server on a full generated race:
// downloading every topic file of the session through the HTTP client beside the curl program fetching
// the same files in parallel, and, live, the time from a feed call leaving the server to its delivery
// by the hub connection on the main thread of a loop running at 30 frames a second.
#include "bench/LoopbackRace.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/net/signalr/HubConnection.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using LoopbackRace::Race;
using LoopbackRace::ServerFor;
using LoopbackRace::SessionUrl;

const Race& TheRace() {
    static const Race race = LoopbackRace::Generate("bench-net-race", true);
    return race;
}

void BM_DownloadTopicsWithHttpClient(benchmark::State& state) {
    const Race& race = TheRace();
    TimingServer::Server server(ServerFor(race));
    engine::Log::SetHandler([](engine::LogType, const std::string&) {});
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::net::HttpRequest>> requests;
        for (const auto& file : race.files)
            requests.push_back(engine::net::HttpClient::Instance().Send(
                engine::net::HttpRequest::Get(SessionUrl(server, race) + file)));
        while (engine::net::HttpClient::Instance().activeCount() > 0) {
            engine::net::HttpClient::Instance().Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (const auto& request : requests)
            if (!request->Succeeded()) state.SkipWithError("a download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * race.bytes));
}
BENCHMARK(BM_DownloadTopicsWithHttpClient)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DownloadTopicsWithCurlProgram(benchmark::State& state) {
    const Race& race = TheRace();
    TimingServer::Server server(ServerFor(race));
    const std::string command = LoopbackRace::CurlCommand(server, race);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * race.bytes));
}
BENCHMARK(BM_DownloadTopicsWithCurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten seconds of the race at real speed, from an offset in seconds (the argument: whatever came before it
// arrives as one catch-up burst); the loop runs frames of 1/30 s.
void BM_LiveFeedLatencyAt30Fps(benchmark::State& state) {
    const Race& race = TheRace();
    auto options = ServerFor(race);
    options.offset = static_cast<double>(state.range(0));
    options.liveTimestamps = true;
    TimingServer::Server server(options);
    engine::Log::SetHandler([](engine::LogType, const std::string&) {});
    std::vector<double> latencies;
    for (auto _ : state) {
        engine::PlayerLoop loop(engine::PlayerLoop::Mode::Test);
        engine::net::signalr::HubConnection hub(
            "http://127.0.0.1:" + std::to_string(server.Port()) + "/signalr", "Streaming");
        bool keyframe = false;
        hub.On("feed", [&](const boost::json::array& arguments) {
            if (!keyframe || arguments.size() < 3 || !arguments[2].is_string()) return;
            engine::DateTime sent;
            if (!engine::DateTime::TryParseIso8601(arguments[2].get_string(), sent)) return;
            latencies.push_back((engine::DateTime::UtcNow() - sent).TotalMilliseconds());
        });
        hub.Start();
        auto frame = std::chrono::microseconds(33333);
        auto next = Clock::now();
        auto stepUntil = [&](auto condition, double seconds) {
            auto end = Clock::now() + std::chrono::duration<double>(seconds);
            while (!condition() && Clock::now() < end) {
                next += frame;
                std::this_thread::sleep_until(next);
                loop.Step(1.0 / 30);
            }
        };
        stepUntil([&] { return hub.state() == engine::net::signalr::ConnectionState::Connected; }, 5);
        boost::json::array topics;
        for (const auto& topic : race.topics)
            topics.emplace_back(topic);
        hub.Invoke("Subscribe", boost::json::array{topics}, [&](const auto&) { keyframe = true; });
        stepUntil([&] { return keyframe; }, 10);
        stepUntil([] { return false; }, 10);
        hub.Stop();
    }
    if (latencies.empty()) return state.SkipWithError("no feed calls arrived");
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["calls"] = static_cast<double>(latencies.size());
}
BENCHMARK(BM_LiveFeedLatencyAt30Fps)
    ->Arg(60)
    ->Arg(1800)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
