/*
 * Exercises a key-value store that keeps its settings in a JSON file, using real files in a
 * temporary folder. Values live in memory until Save writes them, and a second store on the same
 * path shows what reached the disk. Other tests cover a damaged file, a folder that cannot be
 * created and the choice of data folder. The fixture captures log lines, because read and write
 * failures are reported there.
 */
#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

class ValuesSettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's files.
        folder =
            fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run is removed first.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // A file that cannot be opened gives empty text, so a missing file shows up as a failed
    // comparison.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    testsupport::LogCapture log;
};

TEST_F(ValuesSettingsStore, ValuesSurviveSaveAndReload) {
    // Neither folder level exists yet, so Save has to create both.
    fs::path file = folder / "nested" / "settings.json";
    {
        // The inner block ends this store before the next one opens the file, so the values
        // checked later must come from disk.
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("Settings"));
        store.SetString("Settings", R"({"TeamRadioVolume":0.7})");
        store.SetInt("DEBUG_skip", 42);
        store.SetFloat("volume", 0.7f);
        store.SetBool("muted", true);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    // Keys appear in the order they were first set and the deleted one is absent. JSON stored as a
    // string is escaped, and 0.7f is written in short form without float noise.
    EXPECT_EQ(R"({"Settings":"{\"TeamRadioVolume\":0.7}","DEBUG_skip":42,"volume":0.7,"muted":true})",
              Read(file));
    SettingsStore reloaded(file);
    EXPECT_EQ(R"({"TeamRadioVolume":0.7})", reloaded.GetString("Settings"));
    EXPECT_EQ(42, reloaded.GetInt("DEBUG_skip"));
    EXPECT_FLOAT_EQ(0.7f, reloaded.GetFloat("volume"));
    EXPECT_TRUE(reloaded.GetBool("muted"));
    EXPECT_FALSE(reloaded.HasKey("gone"));
    // Another kind of value, or a missing key, gives the fallback.
    EXPECT_EQ(-1, reloaded.GetInt("Settings", -1));
    // A number is not turned into text, so the fallback is returned. Reading an integer as a float
    // is allowed, as the next line shows.
    EXPECT_EQ("none", reloaded.GetString("DEBUG_skip", "none"));
    EXPECT_FLOAT_EQ(42.0f, reloaded.GetFloat("DEBUG_skip"));
    EXPECT_EQ(7, reloaded.GetInt("missing", 7));
    // Save leaves no temporary file behind beside the settings file.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp" + std::to_string(::getpid())));
    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_EQ("{}", Read(file));
}

TEST_F(ValuesSettingsStore, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directories(folder);
    fs::path file = folder / "settings.json";
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the store reads it.
    std::ofstream(file) << "{\"Settings\": tru";
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("Settings"));
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_NE(std::string::npos, log.lines[0].text.find("unreadable"));
    EXPECT_EQ("{\"Settings\": tru", Read(file.string() + ".corrupt"));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    // Saving new settings must leave the copy of the damaged file as it was.
    EXPECT_EQ("{\"Settings\": tru", Read(file.string() + ".corrupt"));
}

TEST_F(ValuesSettingsStore, UnwritableFolderFailsWithALogLineAndKeepsValues) {
    fs::create_directories(folder);
    // A regular file stands where the folder should be. This makes the write fail even for a user
    // who may ignore file permissions.
    std::ofstream(folder / "blocker") << "file, not a folder";
    SettingsStore store(folder / "blocker" / "settings.json");
    store.SetString("k", "v");
    EXPECT_FALSE(store.Save());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(std::string::npos, log.lines.back().text.find("Cannot write settings file"));
    // A failed save does not discard the values in memory, so a later attempt could still write
    // them.
    EXPECT_EQ("v", store.GetString("k"));
}

TEST_F(ValuesSettingsStore, DataFolderFollowsOverrideThenXdg) {
    SettingsStore::SetDataFolder(folder);
    EXPECT_EQ(folder, SettingsStore::DataFolder());
    // An empty path drops the override, so the environment decides again.
    SettingsStore::SetDataFolder({});
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(fs::path("/tmp/xdg-test/timing"), SettingsStore::DataFolder());
    // Later tests share this process environment. A variable that was unset is removed again,
    // because unset and empty are different states.
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

} // namespace
