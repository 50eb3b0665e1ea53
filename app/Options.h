// The timing program's command line: the run options and the session to launch.
#pragma once

#include "engine/core/Log.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <vector>
#include <string>
#include <string_view>
#include <utility>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    bool simulatedClock = false; // --simulated-clock: every frame lasts 1/30 s of the module's time
    std::string size = "1280x720";
    std::optional<float> dpi;                  // --dpi N: the screen's density
    std::optional<std::string> orientation;    // --orientation portrait|landscape
    engine::LogType logLevel = engine::LogType::Log;
    std::string report;         // --report FILE
    std::string screenshot;     // --screenshot FILE: the last frame as PNG
    std::optional<double> seek; // --seek HH:MM:SS, in seconds of session time
    // --click X,Y (repeatable): taps on the session page, pixels from the top left, a second apart.
    std::vector<std::pair<int, int>> clicks;
    std::string content;        // --content DIR: the module's content folder
    std::string logFile;        // --log FILE: the module's log there, errors on the console too
    bool logOnScreen = false;   // --log-on-screen: the module's log over its pages instead
    bool debugPanels = false;   // --debug-panels: the development playback panels over every page

    // The launch: "replay" with a folder or URL, "live" with a hub URL, or "launcher" with a content
    // server (a development run: the launch screen).
    std::string mode;
    std::string target;
    std::string circuit;
    std::string officialName;
    std::string query;
    std::string tokenFile;
};

// Why a file cannot be written (a folder, no such folder, no permission); empty when it can.
std::string CannotWrite(const std::string& file);

std::optional<std::pair<int, int>> ParseSize(const std::string& text);
// "HH:MM:SS" (hours of one to six digits, minutes and seconds below 60) as seconds; none otherwise.
std::optional<double> ParseClockTime(std::string_view text);

// Adds the options and the replay and live subcommands to the program.
void AddOptions(CLI::App& program, Options& options);

// The session description a host would send, or none without a launch; throws std::runtime_error when the
// token file cannot be read.
std::optional<Korvane::ShellSessionInfoDTO> SessionDescription(const Options& options);
// A development run's launch screen settings (the content server and the run's token) as the JSON of
// the module's "ShowDevelopmentLauncher" call; none for other runs. Throws as SessionDescription does.
std::optional<std::string> LauncherSettings(const Options& options);

} // namespace app
