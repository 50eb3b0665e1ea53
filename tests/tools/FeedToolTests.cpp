// timing-feed on a generated race: the stores take one entry per line of every topic file, the
// snapshot half-way holds the whole field, and bad input or damaged files give clear exits.
#include "SessionArchiveSupport.h"
#include "engine/core/TimeSpan.h"
#include "tools/feed/CommandLine.h"

#include <boost/json.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace FeedToolTests {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using SessionGenTests::StreamLines;

// What one in-process run of the tool leaves behind: the exit code and the full text of both
// output streams, so a test can check them separately.
struct FeedRun {
    int Exit = 0;
    std::string Out;
    std::string Err;

    // Parses the whole of Out on each call and throws when it is empty or not JSON. Tests that
    // expect success therefore assert Exit first, which shows Err instead of a parse exception.
    json::value Json() const { return json::parse(Out); }
};

// Takes the arguments by value, so putting the program name in front as argv[0] leaves the
// caller's list alone.
FeedRun RunFeed(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "timing-feed");
    // These pointers lead into the strings of arguments. They are collected after the insert,
    // because inserting moves the strings and would leave earlier pointers dangling.
    std::vector<const char*> argv;
    for (const auto& a : arguments)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    FeedRun run;
    run.Exit = FeedTool::RunCommandLine(int(argv.size()), argv.data(), out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// A new empty folder, removed when the suite ends.
std::vector<fs::path>& ScratchFolders() {
    // One list for all suites of this program, created on first use. Each suite's teardown removes
    // the folders in it and empties it.
    static std::vector<fs::path> folders;
    return folders;
}

// Makes the folder and registers it for removal in one step. The path is returned by value, since
// a reference into the vector would not survive a later push_back.
fs::path FreshFolder(const std::string& name) {
    ScratchFolders().push_back(SessionGenTests::FreshFolder(name));
    return ScratchFolders().back();
}

// Finds the session folder through the Path in the SessionInfo.json at the generator's output
// root. Path has to be relative, because operator/ would drop root in front of an absolute one.
fs::path SessionFolderUnder(const fs::path& root) {
    const auto info = json::parse(SessionGenTests::ReadBytes(root / "SessionInfo.json"));
    return root / std::string(info.at("Path").as_string());
}

// One short race for the whole suite: generating is the slow part.
class FeedToolTest : public testing::Test {
protected:
    // The two parameterised fixtures below inherit this function, and GoogleTest runs it once for
    // each suite, so each of the three suites generates its own race and points race at it.
    static void SetUpTestSuite() {
        const fs::path root = FreshFolder("feedtool-race");
        ASSERT_EQ(SessionGenTests::RunGenerator(
                      {"--type", "Race", "--seed", "7", "--minutes", "4", "--out", root.string()}),
                  0);
        // Reached only when the generator returned 0, because it reads a file the generator has to
        // have written.
        race = SessionFolderUnder(root);
    }
    static void TearDownTestSuite() {
        // With an error code remove_all reports failure without throwing, so one folder that
        // cannot be removed does not keep the others from being tried.
        std::error_code ignored;
        for (const auto& folder : ScratchFolders())
            fs::remove_all(folder, ignored);
        ScratchFolders().clear();
    }

    // A copy of the race that a test may damage.
    static fs::path CopyOfRace(const std::string& name) {
        const fs::path copy = FreshFolder(name);
        // FreshFolder has already created the target, so this copies the contents of race into it
        // and adds no further level. Damage done to the copy cannot reach the race the other tests
        // read.
        fs::copy(race, copy, fs::copy_options::recursive);
        return copy;
    }

    // The session folder itself, not the generator's output root above it. It is shared by the
    // tests of a suite, so they must only read it.
    static fs::path race;
};

fs::path FeedToolTest::race;

// Halves the Duration in whole ticks and returns it as text for --at: a Duration of four minutes
// gives the time two minutes in.
std::string HalfOf(const json::value& stats) {
    const auto duration = engine::TimeSpan::Parse(std::string(stats.at("Duration").as_string()));
    return engine::TimeSpan::FromTicks(duration.Ticks() / 2).ToString();
}

TEST_F(FeedToolTest, StatsCountOneEntryPerLineOfEveryTopicFile) {
    const FeedRun run = RunFeed({race.string(), "--stats", "--compact"});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const json::value stats = run.Json();
    EXPECT_EQ(stats.at("SessionType").as_string(), "Race");
    const auto& topics = stats.at("Topics").as_object();
    // Equal sizes here and the contains check in the loop together prove that the two sets of
    // topics are the same. For a race that is 17 common topics plus 2, so 19.
    EXPECT_EQ(topics.size(), SessionGenTests::TopicsOf("Race").size());
    int64_t entries = 0;
    for (const std::string& topic : SessionGenTests::TopicsOf("Race")) {
        SCOPED_TRACE(topic);
        ASSERT_TRUE(topics.contains(topic));
        const auto& counts = topics.at(topic).as_object();
        const fs::path file = race / (topic + ".jsonStream");
        // StreamLines drops the byte-order mark and line ends, so this counts lines of text, while
        // Bytes below must match the raw file size with mark and line ends included.
        EXPECT_EQ(counts.at("Entries").to_number<int64_t>(), int64_t(StreamLines(file).size()));
        EXPECT_EQ(counts.at("Bytes").to_number<uint64_t>(), fs::file_size(file));
        EXPECT_GE(counts.at("Keyframes").to_number<int64_t>(), 1);
        EXPECT_LE(counts.at("Keyframes").to_number<int64_t>(), counts.at("Entries").to_number<int64_t>());
        entries += counts.at("Entries").to_number<int64_t>();
    }
    EXPECT_EQ(stats.at("Totals").at("Entries").to_number<int64_t>(), entries);
    // The race was generated with four minutes, so a Duration of three or less would mean that the
    // tool lost part of the time line.
    EXPECT_GT(engine::TimeSpan::Parse(std::string(stats.at("Duration").as_string())),
              engine::TimeSpan::FromMinutes(3));
}

TEST_F(FeedToolTest, SnapshotHalfwayHoldsTwentyDriversWithLines) {
    // The first run only supplies the Duration. The half-way time is derived from it and not
    // fixed, so the test still holds if the generated length changes.
    const std::string half = HalfOf(RunFeed({race.string(), "--stats"}).Json());
    const FeedRun run = RunFeed({race.string(), "--snapshot", "--at", half});
    ASSERT_EQ(run.Exit, 0) << run.Err;
    // Copied into a value of its own, because the document returned by Json() is a temporary that
    // ends with this statement.
    const json::value snapshot = run.Json().at("Snapshot");
    EXPECT_EQ(snapshot.at("SessionInfo").at("Type").as_string(), "Race");
    EXPECT_EQ(snapshot.at("DriverList").as_object().size(), 20u);
    const auto& lines = snapshot.at("TimingDataRace").at("Lines").as_object();
    ASSERT_EQ(lines.size(), 20u);
    // Gathers the positions to show that no two cars share one: 20 lines with two cars at the same
    // position would leave only 19 entries.
    std::set<std::string> positions;
    for (const auto& [number, line] : lines) {
        SCOPED_TRACE(std::string(number));
        EXPECT_TRUE(snapshot.at("DriverList").as_object().contains(number));
        positions.insert(std::string(line.at("Position").as_string()));
        EXPECT_TRUE(line.as_object().contains("GapToLeader")); // a race line, not the base class
    }
    EXPECT_EQ(positions.size(), 20u);
    EXPECT_GE(snapshot.at("LapCount").at("CurrentLap").to_number<int>(), 1);
    // The key must be present with a null value. If it were absent, at() would throw.
    EXPECT_TRUE(snapshot.at("TimingDataQualifying").is_null());
    EXPECT_GT(snapshot.at("CarDataEntries").at("Count").to_number<int>(), 0);
    EXPECT_GT(snapshot.at("PositionBlocks").at("Count").to_number<int>(), 0);
}

TEST_F(FeedToolTest, TopicPrintsTheStateOfItsLastFrameAtOrBeforeTheTime) {
    // The two times bracket the file: one at the very start, the other ten hours in, far past the
    // end of a four-minute race, so it must reach the last frame.
    const FeedRun early = RunFeed({race.string(), "--topic", "LapCount", "--at", "00:00:00", "--compact"});
    const FeedRun late = RunFeed({race.string(), "--topic", "LapCount", "--at", "10:00:00", "--compact"});
    ASSERT_EQ(early.Exit, 0) << early.Err;
    ASSERT_EQ(late.Exit, 0) << late.Err;
    const int frames = int(StreamLines(race / "LapCount.jsonStream").size());
    // Index counts from zero, so with 30 lines in the file the late run must report 29 and the
    // early run something lower.
    EXPECT_EQ(late.Json().at("Index").to_number<int>(), frames - 1);
    EXPECT_LT(early.Json().at("Index").to_number<int>(), frames - 1);
    const json::value final = late.Json().at("State");
    EXPECT_EQ(final.at("CurrentLap").to_number<int>(), final.at("TotalLaps").to_number<int>());
}

struct BadInput {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters and
    // digits.
    std::string Name;
    // A function and not a ready list, because the cases are built before SetUpTestSuite has set
    // race. Calling it inside the test also means that scratch folders are made only when that
    // case runs.
    std::function<std::vector<std::string>(const fs::path& race)> Arguments;
    int Exit;
    std::string Message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInput. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.Name;
}

class FeedToolBadInputTest : public FeedToolTest, public testing::WithParamInterface<BadInput> {};

TEST_P(FeedToolBadInputTest, ExitsWithAClearMessage) {
    const BadInput& input = GetParam();
    const FeedRun run = RunFeed(input.Arguments(race));
    EXPECT_EQ(run.Exit, input.Exit);
    // Looks for a part of the text, so the tool may add paths or details around the message.
    EXPECT_NE(run.Err.find(input.Message), std::string::npos) << run.Err;
    // A refused request must leave standard output empty, so that a program reading JSON from it
    // never receives half an answer.
    EXPECT_TRUE(run.Out.empty()) << run.Out;
}

fs::path WithSessionInfo(const std::string& name, const std::string& text) {
    const fs::path folder = FreshFolder(name);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(folder / "SessionInfo.json") << text;
    return folder;
}

// The expected codes fall into two groups: 1 when a folder, file, topic or time that was given
// cannot be used, and 2 when the command line lacks something, as in the last two cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedToolBadInputTest,
    testing::Values(
        BadInput{"MissingFolder",
                 [](const fs::path&) {
                     return std::vector<std::string>{"/no/such/session", "--stats"};
                 },
                 1, "No session folder at /no/such/session"},
        BadInput{"MissingSessionInfo",
                 [](const fs::path&) {
                     // The folder exists but is empty, so the run gets past the folder check and
                     // stops at the file.
                     return std::vector<std::string>{FreshFolder("feedtool-empty").string(), "--stats"};
                 },
                 1, "No SessionInfo.json in"},
        BadInput{"SessionInfoNotJson",
                 [](const fs::path&) {
                     return std::vector<std::string>{
                         WithSessionInfo("feedtool-notjson", "{\"Type\":").string(), "--stats"};
                 },
                 1, "SessionInfo.json"},
        BadInput{"UnknownSessionType",
                 [](const fs::path&) {
                     return std::vector<std::string>{
                         WithSessionInfo("feedtool-type", R"({"Type":"Testing"})").string(), "--stats"};
                 },
                 1, "Testing"},
        BadInput{"UnknownTopic",
                 [](const fs::path& race) {
                     return std::vector<std::string>{race.string(), "--topic", "Nope", "--at", "00:01:00"};
                 },
                 1, "Unknown topic 'Nope'"},
        BadInput{"TimeNotATime",
                 [](const fs::path& race) {
                     return std::vector<std::string>{race.string(), "--snapshot", "--at", "soon"};
                 },
                 1, "Bad time 'soon'"},
        BadInput{"NegativeTime",
                 [](const fs::path& race) {
                     // Written like a time but negative. It must be refused with the same message
                     // as text that is no time at all.
                     return std::vector<std::string>{race.string(), "--snapshot", "--at", "-00:01:00"};
                 },
                 1, "Bad time '-00:01:00'"},
        BadInput{"NoTime",
                 [](const fs::path& race) {
                     return std::vector<std::string>{race.string(), "--snapshot"};
                 },
                 2, "need --at"},
        BadInput{"NothingAsked", [](const fs::path& race) { return std::vector<std::string>{race.string()}; },
                 2, "give one of"}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.Name; });

// A topic file damaged at one line; the store keeps the lines before it and later topics still load.
struct Damage {
    // Names the test and also the folder of its damaged copy.
    std::string Name;
    std::string Topic;
    int Line; // 1-based line replaced by Text
    std::string Text;
    // Expected directly after the topic and line number. An empty text accepts whatever reason
    // follows.
    std::string Message;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

class FeedToolDamagedFileTest : public FeedToolTest, public testing::WithParamInterface<Damage> {};

// Rewrites the whole file with one line exchanged. The line must be at least 1 and, by the
// assertion, below the number of lines, so the last line cannot be chosen. The function returns
// void because ASSERT macros need that.
void ReplaceLine(const fs::path& file, int line, const std::string& text) {
    std::vector<std::string> lines = StreamLines(file);
    ASSERT_LT(line, int(lines.size()));
    lines[line - 1] = text;
    // Binary mode keeps the line ends as written. StreamLines removed the mark and the line ends,
    // so both are put back to leave the chosen line as the only difference.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << SessionGenTests::ByteOrderMark;
    for (const auto& l : lines)
        out << l << "\r\n";
}

TEST_P(FeedToolDamagedFileTest, ReportsTopicAndLineAndKeepsTheRest) {
    const Damage& damage = GetParam();
    const fs::path folder = CopyOfRace("feedtool-" + damage.Name);
    const fs::path file = folder / (damage.Topic + ".jsonStream");
    ReplaceLine(file, damage.Line, damage.Text);

    const FeedRun run = RunFeed({folder.string(), "--stats", "--compact"});
    // Code 3 means that the tool did its work but found damage: unlike the refused requests, it
    // still prints complete JSON, which is parsed below.
    EXPECT_EQ(run.Exit, 3);
    EXPECT_NE(run.Err.find(damage.Topic + " line " + std::to_string(damage.Line) + ": " + damage.Message),
              std::string::npos)
        << run.Err;
    const json::value stats = run.Json();
    const auto& topics = stats.at("Topics");
    // The damaged line is skipped; the lines after it are read.
    EXPECT_EQ(topics.at(damage.Topic).at("Entries").to_number<int64_t>(),
              int64_t(StreamLines(folder / (damage.Topic + ".jsonStream")).size()) - 1);
    EXPECT_TRUE(topics.at(damage.Topic).as_object().contains("Error"));
    for (const std::string& other : SessionGenTests::TopicsOf("Race")) {
        if (other == damage.Topic) continue;
        SCOPED_TRACE(other);
        EXPECT_EQ(topics.at(other).at("Entries").to_number<int64_t>(),
                  int64_t(StreamLines(folder / (other + ".jsonStream")).size()));
    }
}

// The first two cases differ in their last character. BadJson ends in a brace, so the line can be
// split and fails only as JSON; TruncatedLine ends in a colon, so no JSON part is found. BadOffset
// has a word where the time belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedToolDamagedFileTest,
    testing::Values(Damage{"BadJson", "TimingData", 12, "00:01:00.000{\"Lines\":{\"1\":}", "Invalid JSON"},
                    Damage{"TruncatedLine", "TimingData", 12, "00:01:00.000{\"Lines\":{\"1\":", "the line does not end with a JSON"},
                    Damage{"BadCompressedFrame", "CarData.z", 5, "00:00:05.000\"AAAA////\"", ""},
                    Damage{"BadOffset", "TimingStats", 3, "later{\"Withheld\":false}", ""}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.Name; });

// A first clock frame the typed state cannot take: the epoch comes from the next one, and the
// snapshot and the topic name the frame.
TEST_F(FeedToolTest, UnreadableFirstClockFrameIsNamedAndTheSnapshotStillPrints) {
    const fs::path folder = CopyOfRace("feedtool-clock");
    const fs::path file = folder / "ExtrapolatedClock.jsonStream";
    std::string first = StreamLines(file).front();
    const std::size_t remaining = first.find("\"Remaining\":\"");
    // Has to stop the test here, since adding 13 to npos would wrap round to a small, wrong index.
    ASSERT_NE(remaining, std::string::npos) << first;
    // The searched text is 13 characters long, so this is the first character of the value. Only
    // the characters up to the next quote are replaced, which keeps the line valid JSON and its
    // offset unchanged.
    const std::size_t value = remaining + 13;
    first.replace(value, first.find('"', value) - value, "banana");
    ReplaceLine(file, 1, first);

    const FeedRun snapshot = RunFeed({folder.string(), "--snapshot", "--at", "00:10:00", "--compact"});
    EXPECT_EQ(snapshot.Exit, 0) << snapshot.Err;
    EXPECT_NE(snapshot.Err.find("ExtrapolatedClock entry 0: "), std::string::npos) << snapshot.Err;
    const FeedRun topic = RunFeed({folder.string(), "--topic", "ExtrapolatedClock", "--at", "00:10:00"});
    EXPECT_NE(topic.Err.find("ExtrapolatedClock entry 0: "), std::string::npos) << topic.Err;
}

TEST_F(FeedToolTest, IncompleteArchiveWarnsAndStillLoads) {
    const fs::path folder = CopyOfRace("feedtool-incomplete");
    fs::remove(folder / "TeamRadio.jsonStream");
    std::ofstream(folder / "ArchiveStatus.json", std::ios::trunc) << R"({"Status":"Generating"})";
    const FeedRun run = RunFeed({folder.string(), "--stats", "--compact"});
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(run.Err.find("no " + (folder / "TeamRadio.jsonStream").string()), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("ArchiveStatus.json says Generating"), std::string::npos) << run.Err;
    const json::value stats = run.Json();
    const json::value& radio = stats.at("Topics").at("TeamRadio");
    // A topic without a file keeps its place in the statistics with zero entries and a null File,
    // so readers need not handle an absent key.
    EXPECT_EQ(radio.at("Entries").to_number<int>(), 0);
    EXPECT_TRUE(radio.at("File").is_null());
    EXPECT_GT(stats.at("Topics").at("TimingData").at("Entries").to_number<int>(), 0);
}

} // namespace
} // namespace FeedToolTests
