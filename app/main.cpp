// The timing program: runs the module's player loop in a window (for now on real time without one) or
// headless, for a number of frames or seconds.
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/scene/SceneManager.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <map>
#include <optional>

namespace {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::string size = "1280x720";
    engine::LogType logLevel = engine::LogType::Log;
};

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int width = 0, height = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [widthEnd, widthError] = std::from_chars(begin, begin + x, width);
    auto [heightEnd, heightError] = std::from_chars(begin + x + 1, end, height);
    if (widthError != std::errc() || heightError != std::errc() || widthEnd != begin + x ||
        heightEnd != end) {
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
    return std::pair{width, height};
}

// Lines below the chosen level are dropped before the default handler prints them.
void FilterLog(engine::LogType level) {
    auto rank = [](engine::LogType type) {
        switch (type) {
        case engine::LogType::Log:
            return 0;
        case engine::LogType::Warning:
            return 1;
        default:
            return 2;
        }
    };
    const int minimum = rank(level);
    auto print = engine::Log::DefaultHandler();
    engine::Log::SetHandler([print, minimum, rank](engine::LogType type, const std::string& text) {
        if (rank(type) >= minimum) print(type, text);
    });
}

void RequestQuit(int) {
    engine::PlayerLoop::Quit();
}

int Run(const Options& options) {
    using engine::PlayerLoop;
    const auto size = ParseSize(options.size);
    PlayerLoop loop(options.headless ? PlayerLoop::Mode::Headless : PlayerLoop::Mode::Window,
                    PlayerLoop::Clock::Real);
    engine::Screen::SetResolution(size->first, size->second);
    // In a window the user's page requests go to the desktop browser; a headless run only logs them.
    if (!options.headless)
        engine::Application::SetUrlOpener([](const std::string& url) { engine::OpenInSystemBrowser(url); });
    engine::Log::Info("timing {0}: {1} mode, {2}x{3}, target {4} fps", engine::Application::version(),
                      options.headless ? "headless" : "window", size->first, size->second,
                      engine::Application::targetFrameRate());

    engine::SceneManager::RegisterScene("Boot", [](engine::Scene& scene) {
        engine::Log::Info("Scene {0} built with {1} objects", scene.name(), scene.rootCount());
    });
    engine::SceneManager::LoadScene("Boot");

    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    const std::int64_t frames = loop.Run({options.frames, options.seconds});
    engine::Log::Info("Ran {0} frames in {1:F2} s, active scene {2}", frames,
                      engine::Time::realtimeSinceStartup(), engine::SceneManager::GetActiveScene().name());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Live and replay timing of motor-racing sessions"};
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.seconds, "Stop after this many seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--size", options.size, "Screen size in pixels, WxH")->check([](const std::string& text) {
        return ParseSize(text) ? std::string() : std::string("expected WxH, for instance 1280x720");
    });
    const std::map<std::string, engine::LogType> levels{{"info", engine::LogType::Log},
                                                        {"warning", engine::LogType::Warning},
                                                        {"error", engine::LogType::Error}};
    app.add_option("--log-level", options.logLevel, "Lowest level printed: info, warning or error")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));
    CLI11_PARSE(app, argc, argv);

    FilterLog(options.logLevel);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        engine::Log::Error("timing failed: {0}", e.what());
        return 1;
    }
}
