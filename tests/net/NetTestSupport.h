// Shared pieces of the net tests: a test-mode player loop pumped until a condition, and a small archive
// served by an in-process timing-server.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "tools/server/Server.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

inline const std::string SessionPath = "2026/2026-05-01_Test/2026-05-01_Race";

// A session folder: two topics, the first line of each is its keyframe.
inline std::filesystem::path WriteArchive() {
    auto root = std::filesystem::temp_directory_path() / ("connection-nettest-" + std::to_string(::getpid()));
    auto folder = root / SessionPath;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "TrackStatus.jsonStream")
        << "\xEF\xBB\xBF"
           "00:00:00.100{\"Status\":\"1\",\"Message\":\"AllClear\"}\r\n"
           "00:00:00.200{\"Status\":\"2\",\"Message\":\"Yellow\"}\r\n"
           "00:00:00.300{\"Status\":\"1\",\"Message\":\"AllClear\"}\r\n";
    std::ofstream lap(folder / "LapCount.jsonStream");
    lap << "00:00:00.000{\"CurrentLap\":1,\"TotalLaps\":40}\n";
    for (int i = 2; i <= 40; ++i)
        lap << "00:00:0" << i / 10 << "." << i % 10 << "50{\"CurrentLap\":" << i << "}\n";
    std::ofstream(folder / "ArchiveStatus.json") << "{\"Status\":\"Complete\"}";
    std::ofstream(root / "StreamingStatus.json") << "{\"Status\":\"Available\"}";
    return root;
}

// The test loop's simulated real time as a steady-clock reading: time-outs on it follow the frames
// stepped, not the load of the machine.
inline std::chrono::steady_clock::time_point LoopClock() {
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine::Time::RealtimeSinceStartupAsDouble())));
}

// Steps frames of real time until the condition holds or `seconds` pass; true when it held.
inline bool PumpUntil(engine::PlayerLoop& loop, const std::function<bool()>& condition, double seconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        loop.Step(0.002);
    }
    return true;
}

// Options serving the archive at `root` quietly, with short keep-alives.
inline TimingServer::ServerOptions ServerOptionsFor(const std::filesystem::path& root) {
    TimingServer::ServerOptions options;
    options.contentRoot = root;
    options.sessionPath = SessionPath;
    options.quiet = true;
    options.keepAlive = 2;
    return options;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override { root = WriteArchive(); }
    void TearDown() override {
        server.reset();
        loop.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    TimingServer::ServerOptions Options() const { return ServerOptionsFor(root); }
    void Serve(TimingServer::ServerOptions options) {
        server = std::make_unique<TimingServer::Server>(options);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server->Port()); }

    bool PumpUntil(const std::function<bool()>& condition, double seconds = 5) {
        return nettest::PumpUntil(*loop, condition, seconds);
    }
    testsupport::LogCapture log; // first: it outlives the loop and the server
    std::filesystem::path root;
    std::optional<engine::PlayerLoop> loop{std::in_place, engine::PlayerLoop::Mode::Test};
    std::unique_ptr<TimingServer::Server> server;
};

} // namespace nettest
