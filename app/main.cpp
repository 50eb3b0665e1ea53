// The timing program: the host stand-in. It creates the module through the C host interface, launches a
// replay or a live session as a host would, prints what the module asks of the host, and writes a
// report of the module's state when it ends.
#include "app/Console.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/Seek.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/json/JsonMapping.h"
#include "timing/host.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Lines below the chosen level are dropped before the default handler prints them.
void FilterLog(engine::LogType level) {
    auto rank = [](engine::LogType type) {
        return type == engine::LogType::Log ? 0 : type == engine::LogType::Warning ? 1 : 2;
    };
    const int minimum = rank(level);
    auto print = engine::Log::DefaultHandler();
    engine::Log::SetHandler([print, minimum, rank](engine::LogType type, const std::string& text) {
        if (rank(type) >= minimum) print(type, text);
    });
}

void PrintHostCall(void*, const char* method, const char* argument) {
    std::printf("host <- %s(%s)\n", method, argument ? argument : "");
    std::fflush(stdout);
    // The module asks its host to close it: on the desktop that ends the program.
    if (std::string_view(method) == "closeEmbeddedApplication") engine::PlayerLoop::Quit();
}

void RequestQuit(int) {
    engine::PlayerLoop::Quit();
}

int Run(const app::Options& options) {
    const auto size = app::ParseSize(options.size);
    const auto description = app::SessionDescription(options);
    timing_module* module = nullptr;
    const auto create = options.headless ? timing_create : timing_create_window;
    timing_status status =
        create(size->first, size->second, TIMING_CLOCK_REAL, PrintHostCall, nullptr, &module);
    if (status != TIMING_OK) {
        engine::Log::Error("timing: the module did not start: {0}", timing_status_name(status));
        return 1;
    }
    const timing_orientation orientation =
        !options.orientation                ? TIMING_ORIENTATION_UNCHANGED
        : *options.orientation == "portrait" ? TIMING_ORIENTATION_PORTRAIT
                                             : TIMING_ORIENTATION_LANDSCAPE;
    timing_set_screen(module, options.dpi.value_or(0), orientation);
    app::Console console;
    if (description) {
        const std::string json = engine::json::Serialize(*description);
        status =
            timing_call(module, description->IsLive ? "LaunchLiveMode" : "LaunchReplayMode", json.c_str());
        if (status != TIMING_OK)
            engine::Log::Error("timing: the launch was refused: {0}", timing_status_name(status));
    }
    std::optional<app::SeekOnFirstSnapshot> seek;
    if (options.seek) seek.emplace(*options.seek);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    if (options.frames) {
        for (std::int64_t frame = 0; frame < *options.frames; ++frame)
            timing_run_frame(module, 1.0 / 30);
    } else {
        timing_run_for(module, options.seconds.value_or(1e7));
    }
    console.Finish();
    if (seek && !seek->Done()) engine::Log::Warning("timing: --seek was not applied: no snapshot came in");
    bool shot = true;
    if (!options.screenshot.empty() && timing_screenshot(module, options.screenshot.c_str()) != TIMING_OK) {
        engine::Log::Error("timing: the screenshot could not be written to {0}", options.screenshot);
        shot = false;
    }
    const bool reported = options.report.empty() || app::WriteReport(options.report);
    timing_destroy(module);
    return reported && shot ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    CLI::App program{"Live and replay timing of motor-racing sessions"};
    app::AddOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    FilterLog(options.logLevel);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error("timing failed: {0}", e.what());
        return 1;
    }
}
