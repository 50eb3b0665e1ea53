// The module run headless through its C interface against an in-process timing-server that serves a
// short generated race: launches, frames pumped in real time, and a look inside the root context.
#pragma once

#include "display/grid/DataGrid.h"
#include "engine/scene/SceneManager.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/streaming/OmbrixModel.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionModel.h"
#include "pages/SessionPageScenes.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "support/LogCapture.h"
#include "timing/host.h"
#include "tools/server/Server.h"
#include "tools/sessiongen/Generator.h"

#include <boost/json/parse.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace connectiontest {

// Removes a folder when the program ends.
struct FolderRemover {
    std::filesystem::path folder;
    ~FolderRemover() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A 12-minute generated session; Get() is a race made once for the whole program and removed at its
// end. Its root holds "SessionInfo.json".
struct GeneratedRace {
    std::filesystem::path root;
    std::string sessionPath; // relative to the root, ending in "/"

    static const GeneratedRace& Get() {
        static const GeneratedRace race = Make(SessionGen::SessionKind::Race, 3, "connection-e2e");
        static const FolderRemover remover{race.root};
        return race;
    }
    // A session of that kind, seed and length (12 minutes unless said) in a temporary folder named
    // from `name`; the caller removes it.
    static GeneratedRace Make(SessionGen::SessionKind kind, uint64_t seed, const std::string& name,
                              double minutes = 12) {
        GeneratedRace made;
        made.root = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
        SessionGen::Options options;
        options.Kind = kind;
        options.Seed = seed;
        options.Minutes = minutes;
        options.Out = made.root;
        SessionGen::Generate(options);
        std::filesystem::remove(made.root / "StreamingStatus.json"); // the server's option says
        std::ifstream in(made.root / "SessionInfo.json");
        std::stringstream text;
        text << in.rdbuf();
        made.sessionPath = std::string(boost::json::parse(text.str()).at("Path").as_string());
        return made;
    }
    std::filesystem::path Folder() const { return root / sessionPath; }
};

// A singleton of the session page's context; none before the page stands.
template <class T> std::shared_ptr<T> PageGet() {
    auto* page = Korvane::SessionPageScenes::Context();
    auto* dependency =
        page ? dynamic_cast<const Contexts::SingletonDependency*>(page->GetDependency(typeid(T))) : nullptr;
    return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
}

// The grid of the page's visible tab.
inline Korvane::Display::DataGrid* Grid() {
    auto* page = Korvane::SessionPageScenes::Context();
    return page ? page->gameObject().GetComponentInChildren<Korvane::Display::DataGrid>() : nullptr;
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, nullptr, nullptr, &module), TIMING_OK);
    }
    void TearDown() override {
        if (module) {
            EXPECT_EQ(timing_destroy(module), TIMING_OK);
        }
        server.reset();
    }

    TimingServer::ServerOptions Options() const {
        TimingServer::ServerOptions options;
        options.contentRoot = GeneratedRace::Get().root;
        options.sessionPath = GeneratedRace::Get().sessionPath;
        options.quiet = true;
        options.keepAlive = 2;
        options.offset = 300;
        return options;
    }
    void Serve(TimingServer::ServerOptions options) {
        server = std::make_unique<TimingServer::Server>(options);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server->Port()); }

    void Launch(bool live, const std::string& address) {
        const std::string document = live ? R"({"IsLive":true,"SignalRUrl":")" + address + "\"}"
                                          : R"({"CdnBaseUrl":")" + address + "\"}";
        ASSERT_EQ(timing_call(module, live ? "LaunchLiveMode" : "LaunchReplayMode", document.c_str()),
                  TIMING_OK);
    }
    // Frames of 1/30 s, each after a short real pause, until the condition holds or `seconds` of real
    // time pass; true when it held.
    bool PumpUntil(const std::function<bool()>& condition, double seconds = 20, double frame = 1.0 / 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            if (timing_run_frame(module, frame) != TIMING_OK) return false;
        }
        return true;
    }
    // The last lines of the log, for a failure message.
    std::string Tail(std::size_t count = 40) const {
        std::string text;
        const std::size_t from = log.lines.size() > count ? log.lines.size() - count : 0;
        for (std::size_t i = from; i < log.lines.size(); ++i)
            text += log.lines[i].text.substr(0, 240) + "\n";
        return text;
    }

    Korvane::ApplicationContext* Context() const { return Korvane::ShellScenes::Context(); }
    template <class T> std::shared_ptr<T> Get() const { return Context() ? Context()->Get<T>() : nullptr; }
    std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> Processor() const {
        auto service = Get<StreamFeeds::OmbrixService>();
        return service ? service->DataProcessor : nullptr;
    }
    std::shared_ptr<StreamFeeds::OmbrixData2> Current() const {
        auto model = Get<StreamFeeds::OmbrixModel>();
        return model ? model->Current() : nullptr;
    }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
    int Frames(const std::string& topic) const {
        auto processor = Processor();
        auto handler = processor ? processor->GetFeedHandler(topic) : nullptr;
        return handler ? handler->Frames() : -1;
    }
    int Requests(const std::string& method, const std::string& pathPart) const {
        int count = 0;
        for (const auto& request : server->Requests())
            count += request.method == method && request.path.find(pathPart) != std::string::npos;
        return count;
    }

    testsupport::LogCapture log; // first: it outlives the module and the server
    std::unique_ptr<TimingServer::Server> server;
    timing_module* module = nullptr;
};

} // namespace connectiontest
