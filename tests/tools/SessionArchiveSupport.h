// Helpers for the generator tests: running the command line in-process and reading archive files.
#pragma once

#include "tools/sessiongen/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace SessionGenTests {

// A new empty folder of this process: ctest runs the tests of one program in parallel processes.
inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("sessiongen-tests-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline int RunGenerator(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "timing-sessiongen");
    std::vector<const char*> argv;
    for (const auto& a : arguments)
        argv.push_back(a.c_str());
    return SessionGen::RunCommandLine(int(argv.size()), argv.data());
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

inline std::string WithoutMark(std::string text) {
    if (text.rfind(ByteOrderMark, 0) == 0) text.erase(0, ByteOrderMark.size());
    return text;
}

// The lines of a stream file, without the byte-order mark and line ends.
inline std::vector<std::string> StreamLines(const std::filesystem::path& file) {
    const std::string text = WithoutMark(ReadBytes(file));
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = text.find_first_not_of("\r\n", end);
        if (start == std::string::npos) break;
    }
    return lines;
}

// Topics of each session type, in the order the store builds them.
inline std::vector<std::string> TopicsOf(const std::string& type) {
    std::vector<std::string> topics = {
        "Heartbeat",   "AudioStreams",  "DriverList", "ExtrapolatedClock", "RaceControlMessages",
        "SessionInfo", "SessionStatus", "TeamRadio",  "TimingAppData",     "TimingStats",
        "TrackStatus", "WeatherData",   "Position.z", "CarData.z",         "ContentStreams",
        "SessionData", "TimingData"};
    if (type == "Race") topics.insert(topics.end(), {"LapCount", "ChampionshipPrediction"});
    return topics;
}

} // namespace SessionGenTests
