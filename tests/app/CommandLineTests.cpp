// The timing program's command line: options before or after the subcommand, the refusals at start
// in plain words, and the parsed run.
#include "app/Options.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Parses a command line (without the program's name); the error text, or empty when it parsed.
std::string Parse(const std::vector<std::string>& args, app::Options& options) {
    CLI::App program;
    app::AddOptions(program, options);
    // CLI11's vector overload of parse takes its arguments from the back, so {"--frames", "0"} has
    // to go in as {"0", "--frames"}.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // Validation errors derive from ParseError, so they come back as text too; an exception of
        // another kind would leave the helper and fail the test.
        return error.what();
    }
    return {};
}

std::filesystem::path TempFolder() {
    // The process id keeps test processes running side by side out of each other's folder. The
    // caller removes it.
    auto folder = std::filesystem::temp_directory_path() / ("timing-cli-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// Each case brings its own check, as it looks only at the options it sets. The seek text 00:25:00
// is 25 * 60 = 1500 seconds. The third case puts an option between the subcommand and its folder,
// the fourth splits the options around both.
TEST(CommandLine, OptionsAfterTheSubcommandAsBefore) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(const app::Options&)> check;
    } cases[] = {
        {{"--headless", "--seek", "00:25:00", "--report", "r.json", "replay", "folder"},
         [](const app::Options& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.seek, 1500.0);
             EXPECT_EQ(o.report, "r.json");
             EXPECT_EQ(o.target, "folder");
         }},
        {{"replay", "folder", "--headless", "--seek", "00:25:00", "--report", "r.json"},
         [](const app::Options& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.seek, 1500.0);
             EXPECT_EQ(o.report, "r.json");
             EXPECT_EQ(o.mode, "replay");
             EXPECT_EQ(o.target, "folder");
         }},
        {{"replay", "--frames", "3", "folder", "--circuit", "Somewhere"},
         [](const app::Options& o) {
             EXPECT_EQ(o.frames, 3);
             EXPECT_EQ(o.target, "folder");
             EXPECT_EQ(o.circuit, "Somewhere");
         }},
        {{"--size", "640x480", "live", "http://127.0.0.1:1/signalr", "--query", "a=b", "--seconds", "2.5",
          "--content", "somewhere"},
         [](const app::Options& o) {
             EXPECT_EQ(o.mode, "live");
             EXPECT_EQ(o.size, "640x480");
             EXPECT_EQ(o.query, "a=b");
             EXPECT_EQ(o.seconds, 2.5);
             EXPECT_EQ(o.content, "somewhere");
         }},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so a value left by one cannot satisfy the next.
        app::Options options;
        const std::string error = Parse(c.args, options);
        // Stops here on an error, since the check would otherwise read options that were only
        // partly filled.
        ASSERT_EQ(error, "") << c.args.front();
        c.check(options);
    }
}

// The number cases cover different ways out of range: nan compares false with both limits, 1e400
// is beyond what a double holds (about 1.8e308), and 20000000 is finite but twice the limit. The
// path cases rest on a folder that exists, so only the missing subfolder or the folder itself is
// at fault.
TEST(CommandLine, RefusesAtStartInPlainWords) {
    const auto folder = TempFolder();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--seconds", "nan", "replay", "f"}, "from 0 to 10000000"},
        {{"--seconds", "inf"}, "from 0 to 10000000"},
        {{"--seconds", "-1"}, "from 0 to 10000000"},
        {{"--seconds", "1e400"}, "from 0 to 10000000"},
        {{"--seconds", "20000000"}, "from 0 to 10000000"},
        {{"--frames", "0"}, "whole number of frames from 1"},
        {{"replay", "f", "--frames", "2.5"}, "whole number of frames from 1"},
        {{"--report", (folder / "no-such-folder" / "r.json").string()}, "does not exist"},
        {{"replay", "f", "--screenshot", folder.string()}, "is a folder"},
        {{"--screenshot", (folder / "missing" / "shot.png").string(), "replay", "f"}, "does not exist"},
    };
    for (const Case& c : cases) {
        app::Options options;
        const std::string error = Parse(c.args, options);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.args[0] << " " << c.args[1] << ": " << error;
        // A limit such as the largest double written out in full has over 300 digits, which this
        // length would catch.
        EXPECT_LT(error.size(), 200u) << "no long number: " << error;
    }
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, AcceptsAWritableReportInAnExistingFolder) {
    const auto folder = TempFolder();
    app::Options options;
    // Neither file exists yet: an existing parent is enough, and a bare file name without a folder
    // part is accepted as well.
    EXPECT_EQ(Parse({"--report", (folder / "r.json").string(), "--screenshot", "shot.png"}, options), "");
    EXPECT_EQ(app::CannotWrite((folder / "r.json").string()), "");
    std::filesystem::remove_all(folder);
}
