// The development catalogue: built-in live entries first, then the replay sessions of each season
// index from the current year down, with meeting labels, byte-order marks, missing paths, failed years,
// paths that would leave the content host, and the cache.
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "startpages/catalogue/SessionDropdownOptionFactory.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace Korvane;

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("catalogue-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "static");
        server = std::make_unique<testsupport::LocalHttpServer>(root);
        // Points the factory at the local server and makes 2020 the newest year. The factory's
        // settings are static and outlive the test, so TearDown has to configure it again.
        SessionDropdownOptionFactory::Configure(DevelopmentHosts::AllAt(server->Url("")), 2020);
    }
    void TearDown() override {
        SessionDropdownOptionFactory::Configure(DevelopmentHosts::Build());
        server.reset();
        std::filesystem::remove_all(root);
    }
    // Works after the server has started, because the server reads a file when it is asked for;
    // the load has to come later.
    void WriteIndex(int year, const std::string& json) {
        std::filesystem::create_directories(root / "static" / std::to_string(year));
        std::ofstream(root / "static" / std::to_string(year) / "Index.json") << json;
    }
    // Runs one load to its callback; the list it was called back with.
    const SessionDropdownOptionFactory::Options* Load() {
        // Points at the list the factory passes by reference, without a copy; the tests read it
        // after the callback has returned.
        const SessionDropdownOptionFactory::Options* result = nullptr;
        auto& runner = engine::GameObject::Create("Runner").AddComponent<engine::Component>();
        (void)runner.StartRoutine(
            SessionDropdownOptionFactory::LoadSessionOptions([&](const auto& options) { result = &options; }));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The server answers in real time while the routine advances with the loop, so each turn
        // sleeps a millisecond and then steps. After ten seconds without a callback the result is
        // null and the test's assert fails.
        while (!result && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step(0.01);
        }
        return result;
    }
    static std::vector<std::string> Texts(const SessionDropdownOptionFactory::Options& options, size_t from = 0) {
        std::vector<std::string> texts;
        for (size_t i = from; i < options.size(); ++i) texts.push_back(options[i].OptionText);
        return texts;
    }

    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    std::filesystem::path root;
    std::unique_ptr<testsupport::LocalHttpServer> server;
};

// Splices the arguments into the JSON as they are, so they must not contain quotes or backslashes;
// `sessions` is zero or more objects separated by commas.
std::string Meeting(const std::string& country, const std::string& circuit, const std::string& sessions) {
    return R"({"OfficialName":"Grand Prix of )" + country + R"(","Country":{"Name":")" + country +
           R"("},"Circuit":{"ShortName":")" + circuit + R"("},"Sessions":[)" + sessions + "]}";
}

} // namespace

TEST_F(CatalogueTest, LiveEntriesThenEachSeasonNewestFirst) {
    // The byte-order mark stands in an ordinary literal because a raw string would keep each
    // escape as four plain characters.
    WriteIndex(2020, "\xEF\xBB\xBF" R"({"Year":2020,"Meetings":[)" +
                         Meeting("Velmora", "Ridge", R"({"Name":"Race","Path":"2020/velmora/race/"})") + "]}");
    // Sprint has an empty path and the Ostrava race has none, so neither is listed. The second
    // Velmora Ridge meeting of 2019 becomes "Velmora Ridge 2"; the one in 2020 does not count
    // towards that number.
    WriteIndex(2019, R"({"Year":2019,"Meetings":[)" +
                         Meeting("Velmora", "Ridge",
                                 R"({"Name":"Practice 1","Path":"2019/a/p1/"},{"Name":"Sprint","Path":""},)"
                                 R"({"Name":"Race","Path":"2019/a/race/"})") +
                         "," + Meeting("Velmora", "Ridge", R"({"Name":"Race","Path":"2019/b/race/"})") + "," +
                         Meeting("Ostrava", "Bay", R"({"Name":"Race"})") + "]}");
    testsupport::LogCapture log;
    const auto* options = Load();
    ASSERT_TRUE(options);
    // The six live entries take indexes 0 to 5, so the replays begin at 6.
    ASSERT_GE(options->size(), 6u);
    EXPECT_EQ(Texts(*options, 0).front(), "[Live] Dev");
    EXPECT_EQ((*options)[5].OptionText, "[Live] Local");
    EXPECT_EQ(Texts(*options, 6),
              (std::vector<std::string>{"2020 Velmora Ridge - Race", "2019 Velmora Ridge - Practice 1",
                                        "2019 Velmora Ridge - Race", "2019 Velmora Ridge 2 - Race"}))
        << "the byte-order mark is skipped, a session without a path and a meeting without any give nothing";
    const auto& race = (*options)[6];
    EXPECT_TRUE(race.IsReplay);
    EXPECT_EQ(race.Year, "2020");
    EXPECT_EQ(race.Country, "Velmora Ridge");
    EXPECT_EQ(race.ShellSessionInfo.CdnBaseUrl, server->Url("static/2020/velmora/race/"));
    // The path keeps its slashes in the content address but has them percent-encoded in the query.
    EXPECT_EQ(race.ShellSessionInfo.SignalRQS, "sessionPath=2020%2Fvelmora%2Frace%2F");
    EXPECT_EQ(race.ShellSessionInfo.CircuitName, "Ridge");
    EXPECT_EQ(race.ShellSessionInfo.OfficialName, "Grand Prix of Velmora");
    EXPECT_FALSE(race.ShellSessionInfo.IsLive);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Failed to download " + server->Url("static/2018/Index.json") +
                                                      " error=404"),
              1)
        << "a missing year is logged and skipped";
}

TEST_F(CatalogueTest, TheLiveEntriesOfTheContentHostNameItsLiveSession) {
    const std::string session = "Velmora Grand Prix - Race";
    const struct Case {
        const char* name;
        std::string info;
        std::vector<std::string> named;
        int warnings;
    } cases[] = {
        {"the entries whose hub and content are the content host",
         R"({"Meeting":{"Name":"Velmora Grand Prix"},"Name":"Race","Type":"Race"})",
         {"[Live] Dev: " + session, "[Live] Local Dev: " + session, "[Live] Local: " + session}, 0},
        {"unreadable: logged, none named", "{not json", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the stream truncates the file, so the second case replaces the content of the
        // first.
        std::ofstream(root / "static" / "SessionInfo.json") << c.info;
        // Configuring again makes the next load fetch anew; if the first case's list stayed
        // cached, the second case would still see its names.
        SessionDropdownOptionFactory::Configure(DevelopmentHosts::AllAt(server->Url("")), 2020);
        testsupport::LogCapture log;
        const auto* options = Load();
        ASSERT_TRUE(options);
        ASSERT_GE(options->size(), 6u);
        std::vector<std::string> named;
        // An entry without a session name is left out, so `named` shows which live entries got one
        // and in what order.
        for (std::size_t i = 0; i < 6; ++i)
            if (!(*options)[i].Session.empty()) named.push_back((*options)[i].OptionText + ": " + (*options)[i].Session);
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "live session"), c.warnings);
    }
}

TEST_F(CatalogueTest, UnreadableYearsAndEscapingPathsAreSkipped) {
    WriteIndex(2020, "{not json");
    // Three paths are dropped: one climbs up with "..", one is a full address on another host and
    // one carries a query. The fourth, a plain relative path, is kept.
    WriteIndex(2019, R"({"Year":2019,"Meetings":[)" +
                         Meeting("Velmora", "Ridge",
                                 R"({"Name":"Up","Path":"../../etc/"},{"Name":"Away","Path":"http://elsewhere.example/x/"},)"
                                 R"({"Name":"Query","Path":"2019/a/?x=1"},{"Name":"Race","Path":"2019/a/race/"})") +
                         "]}");
    testsupport::LogCapture log;
    const auto* options = Load();
    ASSERT_TRUE(options);
    EXPECT_EQ(Texts(*options, 6), (std::vector<std::string>{"2019 Velmora Ridge - Race"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "error:"), 1) << "the unreadable 2020 index";
}

TEST_F(CatalogueTest, ASecondLoadAnswersAtOnceWithTheSameList) {
    WriteIndex(2020, R"({"Year":2020,"Meetings":[]})");
    const auto* first = Load();
    ASSERT_TRUE(first);
    // Taken after the first load, so it already includes that load's requests and a further one
    // would show.
    const int requests = server->requests();
    const SessionDropdownOptionFactory::Options* second = nullptr;
    auto& runner = engine::GameObject::Create("Again").AddComponent<engine::Component>();
    (void)runner.StartRoutine(SessionDropdownOptionFactory::LoadSessionOptions([&](const auto& o) { second = &o; }));
    // The loop has not been stepped since StartRoutine, so the callback ran inside that call.
    // Equal pointers mean that the cached list itself is handed out.
    EXPECT_EQ(second, first);
    EXPECT_EQ(server->requests(), requests);
    ASSERT_TRUE(SessionDropdownOptionFactory::GetSessionInfoByOptionText("[Live] Local"));
    EXPECT_EQ(SessionDropdownOptionFactory::GetSessionInfoByOptionText("[Live] Local")->ShellSessionInfo.SignalRUrl,
              server->Url("signalr"));
}
