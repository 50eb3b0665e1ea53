// Shared pieces of the resource tests: a test-mode loop with a root context that maps what a test asks
// for, the shell's content types registered, and a content folder a test may replace.
#pragma once

#include "engine/assets/Addressables.h"
#include "engine/platform/Application.h"
#include "model/SessionModel.h"
#include "shell/ShellScenes.h"
#include "shell/resources/circuits/CircuitAssets.h"
#include "shell/resources/teams/TeamAssets.h"
#include "shell/resources/tyres/TyreAssets.h"
#include "tests/framework/ContextTestSupport.h"

#include <filesystem>
#include <fstream>

namespace shelltest {

namespace fs = std::filesystem;

class ResourceTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        Korvane::ShellScenes::RegisterContentTypes();
        shipped = engine::Application::streamingAssetsPath();
    }
    void TearDown() override {
        UseContent(shipped);
        FrameworkTest::TearDown();
        if (!scratch.empty()) fs::remove_all(scratch);
    }

    void UseContent(const std::string& folder) {
        engine::Application::SetStreamingAssetsPath(folder);
        engine::Addressables::Reset();
    }
    // A content folder of the test's own: a catalogue and files written by the test.
    fs::path Scratch() {
        if (scratch.empty()) {
            scratch = fs::temp_directory_path() / ("shell-resources-" + std::to_string(::getpid()));
            fs::create_directories(scratch);
            UseContent(scratch.string());
        }
        return scratch;
    }
    void WriteFile(const std::string& file, const std::string& text) {
        const fs::path path = Scratch() / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void CopyShipped(const std::string& from, const std::string& to) {
        const fs::path path = Scratch() / to;
        fs::create_directories(path.parent_path());
        fs::copy_file(fs::path(shipped) / from, path, fs::copy_options::overwrite_existing);
    }

    static std::shared_ptr<StreamFeeds::SessionInfo> Session(int year, int circuitKey = 901) {
        auto info = std::make_shared<StreamFeeds::SessionInfo>();
        info->StartDate = engine::DateTime(year, 5, 12, 15, 0, 0);
        info->Meeting = std::make_shared<StreamFeeds::SessionInfo::MeetingInfo>();
        info->Meeting->Circuit = std::make_shared<StreamFeeds::SessionInfo::MeetingInfo::CircuitInfo>();
        info->Meeting->Circuit->Key = circuitKey;
        return info;
    }

    std::string shipped;
    fs::path scratch;
};

} // namespace shelltest
