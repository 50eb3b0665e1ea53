// The timing program: the host stand-in. It creates the module through the C host interface, launches a
// replay or a live session as a host would, prints what the module asks of the host, and writes a
// report of the module's state when it ends.
#include "app/Click.h"
#include "app/Console.h"
#include "app/ContentFolder.h"
#include "app/LogOutput.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/RunWatch.h"
#include "app/Seek.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/json/JsonMapping.h"
#include "playback/clock/WallClock.h"
#include "shell/ShellScenes.h"
#include "timing/host.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Set by a signal or by the module asking to close; ends a --frames run as Quit ends a timed one.
std::atomic<bool> stopRequested = false;

void RequestQuit() {
    stopRequested = true;
    engine::PlayerLoop::Quit();
}

void PrintHostCall(void*, const char* method, const char* argument) {
    std::printf("host <- %s(%s)\n", method, argument ? argument : "");
    std::fflush(stdout);
    // The module asks its host to close it: on the desktop that ends the program.
    if (std::string_view(method) == "closeEmbeddedApplication") RequestQuit();
}

void QuitOnSignal(int) {
    RequestQuit();
}

constexpr double FrameSeconds = 1.0 / 30;

// A simulated run with --seek: its seconds start once the clock has moved, however long the session
// takes to load on the real clock.
void RunSecondsAfterSeek(timing_module* module, double seconds, const app::SeekOnFirstSnapshot& seek,
                         const app::RunWatch& watch) {
    for (double after = 0; after < seconds && !stopRequested && !watch.Ended();) {
        timing_run_frame(module, FrameSeconds);
        if (seek.Done()) after += FrameSeconds;
    }
}

// Without --seconds a headless run lasts until it fails, the module closes or a signal ends it.
void RunFrames(timing_module* module, const app::Options& options, const app::RunWatch& watch,
               const std::optional<app::SeekOnFirstSnapshot>& seek) {
    if (options.simulatedClock && seek && options.seconds && !options.frames)
        return RunSecondsAfterSeek(module, *options.seconds, *seek, watch);
    if (!options.frames) {
        timing_run_for(module, options.seconds.value_or(1e7));
        return;
    }
    for (std::int64_t frame = 0; frame < *options.frames && !stopRequested && !watch.Ended(); ++frame)
        timing_run_frame(module, FrameSeconds);
}

// The console's last lines: what was loaded and where the files went.
void PrintSummary(const boost::json::object& report, const app::Options& options, bool reported, bool shot) {
    std::string text = app::ReportSummary(report);
    if (!options.report.empty() && reported) text += "\nthe report is in " + options.report;
    if (!options.screenshot.empty() && shot) text += "\nthe last frame is in " + options.screenshot;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        std::fprintf(stderr, "timing: %s\n", text.substr(begin, end - begin).c_str());
        begin = end + 1;
    }
}

// The session clock reads the device's wall clock: a simulated run gives it the module's own time, so
// the session moves with the frames and not with how long they take.
void FollowTheModuleClock() {
    const engine::DateTime start = engine::DateTime::Now();
    Korvane::WallClock::SetSource([start] {
        return start + engine::TimeSpan::FromSeconds(engine::Time::RealtimeSinceStartupAsDouble());
    });
}

int Run(const app::Options& options) {
    if (options.simulatedClock) FollowTheModuleClock();
    const auto size = app::ParseSize(options.size);
    const auto description = app::SessionDescription(options);
    const auto launcher = app::LauncherSettings(options);
    timing_module* module = nullptr;
    const auto create = options.headless ? timing_create : timing_create_window;
    timing_status status =
        create(size->first, size->second, options.simulatedClock ? TIMING_CLOCK_SIMULATED : TIMING_CLOCK_REAL,
               PrintHostCall, nullptr, &module);
    if (status != TIMING_OK) {
        engine::Log::Error("timing: the module did not start: {0}", timing_status_name(status));
        return 1;
    }
    const timing_orientation orientation =
        !options.orientation                ? TIMING_ORIENTATION_UNCHANGED
        : *options.orientation == "portrait" ? TIMING_ORIENTATION_PORTRAIT
                                             : TIMING_ORIENTATION_LANDSCAPE;
    timing_set_screen(module, options.dpi.value_or(0), orientation);
    if (options.logOnScreen) Korvane::ShellScenes::ShowLogOnScreen();
    if (options.debugPanels) Korvane::ShellScenes::ShowDebugPanels();
    app::Console console;
    if (description) {
        const std::string json = engine::json::Serialize(*description);
        status =
            timing_call(module, description->IsLive ? "LaunchLiveMode" : "LaunchReplayMode", json.c_str());
        if (status != TIMING_OK)
            engine::Log::Error("timing: the launch was refused: {0}", timing_status_name(status));
    }
    if (launcher && timing_call(module, "ShowDevelopmentLauncher", launcher->c_str()) != TIMING_OK)
        engine::Log::Error("timing: the launch screen was refused");
    std::optional<app::SeekOnFirstSnapshot> seek;
    if (options.seek) seek.emplace(*options.seek);
    std::optional<app::ClickOnSessionPage> click;
    if (!options.clicks.empty()) click.emplace(options.clicks, seek ? &*seek : nullptr);
    app::RunWatch watch(options.headless);
    std::signal(SIGINT, QuitOnSignal);
    std::signal(SIGTERM, QuitOnSignal);
    RunFrames(module, options, watch, seek);
    console.Finish();
    if (watch.Failed()) engine::Log::Error("timing: the run failed: {0}", watch.Reason());
    if (seek && !seek->Done()) engine::Log::Warning("timing: --seek was not applied: no snapshot came in");
    if (click && !click->Done()) engine::Log::Warning("timing: --click was not applied: no session page came up");
    bool shot = true;
    if (!options.screenshot.empty() && timing_screenshot(module, options.screenshot.c_str()) != TIMING_OK) {
        engine::Log::Error("timing: the screenshot could not be written to {0}", options.screenshot);
        shot = false;
    }
    const auto report = app::BuildReport();
    const bool reported = options.report.empty() || app::WriteReport(report, options.report);
    timing_destroy(module);
    PrintSummary(report, options, reported, shot);
    return reported && shot && !(options.headless && watch.Failed()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    CLI::App program{"Live and replay timing of motor-racing sessions"};
    app::AddOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    try {
        app::RouteLog(options.logLevel, options.logFile);
        const std::string content = app::UseContentFolder(options.content);
        if (const std::string problem = app::ContentProblem(content); !problem.empty()) {
            engine::Log::Error("timing: {0} (give the module's content folder with --content DIR)", problem);
            return 1;
        }
        engine::Log::Info("timing: content from {0}", content);
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error("timing failed: {0}", e.what());
        return 1;
    }
}
