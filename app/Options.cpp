/*
 * Turns the command line into an Options value, and that value into what the module is launched
 * with. AddOptions binds the options to the fields and attaches checks to those with a fixed form,
 * so a malformed value is refused while CLI11 parses. The subcommand's callback records its name
 * in mode. After parsing, SessionDescription serves the replay and live modes and LauncherSettings
 * the launcher mode; each returns none for the others, and both fetch the access token through
 * Token.
 */
#include "app/Options.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace app {

namespace {

// Only the end is trimmed: a token followed by a line break loses the break, while leading blanks
// and tabs stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A local folder becomes a file URL with a trailing slash.
std::string ContentUrl(const std::string& target) {
    if (target.find("://") != std::string::npos) return target;
    std::string path = std::filesystem::absolute(target).lexically_normal().string();
    return "file://" + path;
}

// A token file wins over the environment variable; with neither, the token is empty. An unreadable
// file throws and does not fall back to the environment.
std::string Token(const Options& options) {
    if (!options.tokenFile.empty()) {
        // A folder opens as a stream that reads nothing, which would pass for an empty token.
        std::error_code error;
        if (std::filesystem::is_directory(options.tokenFile, error))
            throw std::runtime_error("the token file " + options.tokenFile + " is a folder");
        std::ifstream in(options.tokenFile);
        if (!in) throw std::runtime_error("cannot read the token file " + options.tokenFile);
        std::ostringstream text;
        text << in.rdbuf();
        return Trimmed(text.str());
    }
    const char* fromEnvironment = std::getenv("TIMING_TOKEN");
    return fromEnvironment ? fromEnvironment : "";
}

// An unsigned number whose count of digits is bounded. The length test comes first, so with
// minDigits of at least 1 front() is not called on empty text.
std::optional<long long> Field(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    if (text.front() < '0' || text.front() > '9') return std::nullopt; // no sign
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The largest run timing_run_for takes.
constexpr double MaxRunSeconds = 1e7;

// Follows CLI11's convention for checks: an empty string accepts the value, other text is the
// error shown.
std::string SecondsProblem(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = error == std::errc() && end == text.data() + text.size();
    // from_chars also reads inf and nan, which isfinite keeps out.
    if (number && std::isfinite(value) && value >= 0 && value <= MaxRunSeconds) return {};
    return "expected a number of seconds from 0 to 10000000";
}

std::string FramesProblem(const std::string& text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value beyond 64 bits sets an error, so it is refused and not wrapped.
    if (error == std::errc() && end == text.data() + text.size() && value >= 1) return {};
    return "expected a whole number of frames from 1 to 9223372036854775807";
}

} // namespace

// Finds out without creating or opening the file, so a check during parsing leaves nothing behind.
// The answer holds for that moment only; the later write can still fail.
std::string CannotWrite(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path(file);
    if (fs::is_directory(path, error)) return file + " is a folder";
    if (fs::exists(path, error)) return access(file.c_str(), W_OK) == 0 ? "" : "cannot write " + file;
    // A bare name such as out.png has no parent path, so the working directory is tested.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(folder, error)) return "the folder " + folder.string() + " does not exist";
    if (access(folder.c_str(), W_OK) != 0) return "cannot write in the folder " + folder.string();
    return {};
}

std::optional<double> ParseClockTime(std::string_view text) {
    const auto first = text.find(':');
    // A missing first colon carries npos on to second, so the one test below covers both.
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto hours = Field(text.substr(0, first), 1, 6);
    const auto minutes = Field(text.substr(first + 1, second - first - 1), 2, 2);
    const auto seconds = Field(text.substr(second + 1), 2, 2);
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) return std::nullopt;
    // 00:10:05 gives 0 * 3600 + 10 * 60 + 5 = 605. Six digits of hours stay far within long long.
    return static_cast<double>(*hours * 3600 + *minutes * 60 + *seconds);
}

// Two whole numbers from 0 to 16384 with the separator between them.
static std::optional<std::pair<int, int>> ParsePair(const std::string& text, char separator) {
    const auto x = text.find(separator);
    if (x == std::string::npos) return std::nullopt;
    int first = 0, second = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // Both halves must be used up: 1280x720 gives 1280 and 720, while 1280x720px stops before px
    // and is refused.
    auto [firstEnd, firstError] = std::from_chars(begin, begin + x, first);
    auto [secondEnd, secondError] = std::from_chars(begin + x + 1, end, second);
    if (firstError != std::errc() || secondError != std::errc() || firstEnd != begin + x || secondEnd != end) {
        return std::nullopt;
    }
    if (first < 0 || second < 0 || first > 16384 || second > 16384) return std::nullopt;
    return std::pair{first, second};
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    const auto size = ParsePair(text, 'x');
    // Zero is fine for a point, which ParsePair also reads, but not for a side of the screen.
    if (!size || size->first == 0 || size->second == 0) return std::nullopt;
    return size;
}

// CLI11 keeps references to the fields and the callbacks capture options, so options must outlive
// the parsing.
void AddOptions(CLI::App& program, Options& options) {
    program.add_flag("--headless", options.headless, "Run without a window");
    program.add_option("--frames", options.frames, "Stop after this many frames")->check(FramesProblem);
    program.add_option("--seconds", options.seconds, "Stop after this many seconds")->check(SecondsProblem);
    program.add_flag("--simulated-clock", options.simulatedClock,
                     "Every frame lasts 1/30 s of the module's time however long it takes to run (tests); "
                     "with --seek, --seconds count from the moment the clock moved");
    program
        .add_option("--screenshot", options.screenshot,
                    "Write the last frame to this PNG file when the run ends")
        ->check(CannotWrite);
    program.add_option("--content", options.content, "Read the module's content from this folder");
    program
        .add_option("--log", options.logFile,
                    "Write the module's log to this file (errors also to the console)")
        ->check(CannotWrite);
    program.add_option("--size", options.size, "Screen size in pixels, WxH")
        ->check([](const std::string& text) {
            return ParseSize(text) ? std::string() : std::string("expected WxH, for instance 1280x720");
        });
    program.add_option("--dpi", options.dpi, "Screen density in dots per inch (a window reports its own)")
        ->check(CLI::Range(1.0f, 10000.0f));
    // IsMember used as a transform also rewrites the value: Portrait is stored as portrait.
    program.add_option("--orientation", options.orientation, "How the device is held: portrait or landscape")
        ->transform(CLI::IsMember({"portrait", "landscape"}, CLI::ignore_case));
    static const std::map<std::string, engine::LogType> levels{{"info", engine::LogType::Log},
                                                               {"warning", engine::LogType::Warning},
                                                               {"error", engine::LogType::Error}};
    program.add_flag("--log-on-screen", options.logOnScreen,
                     "Show the module's log over its pages (it then no longer reaches the console, but for exceptions)");
    program.add_flag("--debug-panels", options.debugPanels,
                     "Show the development playback panels (play/pause, play state, time slider, frame rates)");
    program.add_option("--log-level", options.logLevel, "Lowest level printed: info, warning or error")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));
    program
        .add_option("--report", options.report, "Write a JSON summary of the module's state here at the end")
        ->check(CannotWrite);
    // The check has run before this callback, so each text parses here. allow_extra_args(false)
    // holds each --click to one value; otherwise in "replay --click 10,20 folder" the folder would
    // be taken as a second point.
    program
        .add_option_function<std::vector<std::string>>(
            "--click",
            [&options](const std::vector<std::string>& texts) {
                for (const auto& text : texts)
                    if (const auto point = ParsePair(text, ',')) options.clicks.push_back(*point);
            },
            "Tap this point (X,Y in pixels from the top left) once the session page has shown for a second; "
            "repeated, each a second after the one before")
        ->check([](const std::string& text) {
            return ParsePair(text, ',') ? std::string() : std::string("expected X,Y, for instance 1220,20");
        })
        ->allow_extra_args(false);
    // Stored in seconds: 00:10:00 becomes 600.
    program
        .add_option_function<std::string>(
            "--seek", [&options](const std::string& text) { options.seek = ParseClockTime(text); },
            "Move the playback clock to HH:MM:SS once the first snapshot is in")
        ->check([](const std::string& text) {
            return ParseClockTime(text) ? std::string()
                                        : std::string("expected HH:MM:SS, for instance 00:10:00");
        });

    auto addSession = [&](CLI::App* command) {
        command->add_option("--circuit", options.circuit, "The meeting's place name");
        command->add_option("--official-name", options.officialName, "The event's official name");
        command->add_option("--token-file", options.tokenFile,
                            "Read the access token from this file (else from TIMING_TOKEN)");
        // command is captured by value, as the callback runs after this lambda's parameter is
        // gone. The name must match the strings that SessionDescription and LauncherSettings
        // compare with.
        command->callback([&options, command] { options.mode = command->get_name(); });
        // The program's options are taken after the subcommand too.
        command->fallthrough();
    };
    // source, hub and content all fill target; the mode tells how it is to be read.
    auto* replay = program.add_subcommand("replay", "Replay an archived session from a folder or URL");
    replay->add_option("source", options.target, "The session's folder or content URL")->required();
    addSession(replay);
    auto* live = program.add_subcommand("live", "Follow a live session from a streaming hub");
    live->add_option("hub", options.target, "The hub URL, for instance https://host/signalr")->required();
    live->add_option("--query", options.query, "An extra query string for the hub connection");
    addSession(live);
    auto* launcher = program.add_subcommand(
        "launcher", "Development run: the launch screen over the catalogue of a content server (timing-server)");
    launcher->add_option("content", options.target, "The content server, for instance http://127.0.0.1:8080/");
    launcher->add_option("--token-file", options.tokenFile,
                         "Read the token launches carry from this file (else from TIMING_TOKEN)");
    launcher->callback([&options, launcher] { options.mode = launcher->get_name(); });
    launcher->fallthrough();
}

std::optional<std::string> LauncherSettings(const Options& options) {
    if (options.mode != "launcher") return std::nullopt;
    // Building a JSON object and serialising it escapes quotes and backslashes in the host or
    // token.
    boost::json::object settings{{"ContentHost", options.target}, {"JwtToken", Token(options)}};
    return boost::json::serialize(settings);
}

std::optional<Korvane::ShellSessionInfoDTO> SessionDescription(const Options& options) {
    // Without a subcommand mode stays empty, so this returns before a token is looked up.
    if (options.mode != "replay" && options.mode != "live") return std::nullopt;
    Korvane::ShellSessionInfoDTO description;
    description.IsLive = options.mode == "live";
    description.CircuitName = options.circuit;
    description.OfficialName = options.officialName;
    description.JwtToken = Token(options);
    // A hub URL is passed on as typed, while a replay's target may be a plain folder and goes
    // through ContentUrl. The query is used for live sessions only.
    if (description.IsLive) {
        description.SignalRUrl = options.target;
        description.SignalRQS = options.query;
    } else {
        description.CdnBaseUrl = ContentUrl(options.target);
    }
    return description;
}

} // namespace app
