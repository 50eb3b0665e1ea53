// A full generated race (seed 1) served by an in-process timing-server over loopback, and the curl
// program fetching its topic files in parallel: the shared ground of the connection benchmarks.
#pragma once
#include "tools/server/Server.h"
#include "tools/sessiongen/Generator.h"

#include <boost/json/parse.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace LoopbackRace {

namespace fs = std::filesystem;

struct Race {
    fs::path root;
    std::string sessionPath;
    std::vector<std::string> files; // topic streams, relative to the session folder
    std::vector<std::string> topics;
    std::uint64_t bytes = 0;
};

// Generated once into `folder` beside the benchmark program and kept for later runs; without
// `streamingStatus` the content root has no "StreamingStatus.json".
inline Race Generate(const std::string& folder, bool streamingStatus) {
    Race r;
    r.root = fs::read_symlink("/proc/self/exe").parent_path() / folder;
    if (!fs::exists(r.root / "SessionInfo.json")) {
        std::fprintf(stderr, "Generating a full race into %s ...\n", r.root.string().c_str());
        SessionGen::Options options;
        options.Kind = SessionGen::SessionKind::Race;
        options.Seed = 1;
        options.Out = r.root;
        SessionGen::Generate(options);
    }
    if (!streamingStatus) fs::remove(r.root / "StreamingStatus.json");
    std::ifstream info(r.root / "SessionInfo.json");
    std::string text((std::istreambuf_iterator<char>(info)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    r.sessionPath = std::string(boost::json::parse(text).at("Path").as_string());
    for (const auto& entry : fs::directory_iterator(r.root / r.sessionPath)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".jsonStream") continue;
        r.files.push_back(name);
        r.topics.push_back(name.substr(0, name.size() - std::string(".jsonStream").size()));
        r.bytes += fs::file_size(entry.path());
    }
    return r;
}

inline TimingServer::ServerOptions ServerFor(const Race& race) {
    TimingServer::ServerOptions options;
    options.contentRoot = race.root;
    options.sessionPath = race.sessionPath;
    options.quiet = true;
    return options;
}

// The session folder's address on `server`, ending in "/".
inline std::string SessionUrl(const TimingServer::Server& server, const Race& race) {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + "/static/" + race.sessionPath;
}

// A curl command line fetching every topic file of the session in parallel, bodies discarded.
inline std::string CurlCommand(const TimingServer::Server& server, const Race& race) {
    std::string command = "curl --silent --no-progress-meter --fail --parallel --parallel-max 64";
    for (const auto& file : race.files)
        command += " -o /dev/null '" + SessionUrl(server, race) + file + "'";
    return command;
}

} // namespace LoopbackRace
