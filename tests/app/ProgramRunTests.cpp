// The timing program run as a user runs it: where it finds its content (a build anywhere, an installed
// copy, --content), how a failed headless run ends and with which status, and the signals that end a
// run of many frames.
#include "tests/support/Shell.h"
#include "tools/feed/ArchiveLoader.h"

#include <boost/json/parse.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using testsupport::Shell;
namespace fs = std::filesystem;

const std::string Program = TIMING_PROGRAM;
// A run that misses its end fails the test instead of hanging it.
const std::string Bounded = "timeout -s KILL 240 ";

// Gives each test an empty scratch folder. The path depends only on the process id, so tests of
// one process share it in turn, and the removal in TearDown is what keeps a report from an earlier
// test out of the next one.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Shell hands back text only, so the exit status is read from the phrase it carries for a
    // failed command. The two wordings must stay the same, or the checks for success would pass
    // whatever happened.
    static bool Failed(const std::string& output) {
        return output.find("(exit status not zero)") != std::string::npos;
    }
    std::string ReportState() const {
        // A report that does not parse, or lacks the key, throws here and so fails the test.
        const auto report = boost::json::parse(FeedTool::ReadFile(folder / "report.json"));
        return std::string(report.at("ApplicationState").as_string());
    }

    const fs::path folder = fs::temp_directory_path() / ("timing-run-tests-" + std::to_string(getpid()));
};

} // namespace

// The program is started from a folder with no content beside it and without --content, so nothing
// near it can supply the assets.
TEST_F(ProgramRun, AProgramOutsideItsBuildTreeFindsTheConfiguredContent) {
    const fs::path elsewhere = folder / "elsewhere" / "timing";
    fs::create_directories(elsewhere.parent_path());
    // A second name of the same file: the program knows itself by the name it was started by.
    std::error_code linked;
    fs::create_hard_link(Program, elsewhere, linked);
    // A hard link cannot cross file systems, which happens when the temporary folder is on another
    // one than the build. The error code overload reports that without throwing, and a real copy
    // takes over.
    if (linked) fs::copy_file(Program, elsewhere);
    const std::string output =
        Shell(Bounded + elsewhere.string() + " --headless --simulated-clock --seconds 3 --report " +
              (folder / "report.json").string());
    EXPECT_FALSE(Failed(output)) << output;
    EXPECT_EQ(ReportState(), "Started") << output;
}

TEST_F(ProgramRun, AnInstalledCopyRunsOnItsOwnContent) {
    const fs::path prefix = folder / "prefix";
    const std::string install = Shell(std::string(CMAKE_PROGRAM) + " --install " + TIMING_BUILD_FOLDER +
                                      " --component timing --prefix " + prefix.string());
    ASSERT_FALSE(Failed(install)) << install;
    const std::string output =
        Shell(Bounded + (prefix / "bin" / "timing").string() +
              " --headless --simulated-clock --seconds 3 --report " + (folder / "report.json").string());
    EXPECT_FALSE(Failed(output)) << output;
    // The folder is checked by its path because reaching Started is not proof enough: content
    // found in the build tree would lead there as well.
    EXPECT_NE(output.find("content from " + (prefix / "share" / "timing" / "assets").string()),
              std::string::npos)
        << output;
    EXPECT_EQ(ReportState(), "Started") << output;
}

// No --seconds or --frames is given, as the program has to refuse before it runs; the time bound
// catches one that goes on. The message must also name the option that puts it right.
TEST_F(ProgramRun, AMissingOrWrongContentFolderIsNamedAtStart) {
    fs::create_directories(folder / "empty");
    struct Case {
        std::string content, says;
    } cases[] = {
        {(folder / "missing").string(), "does not exist"},
        {(folder / "empty").string(), "holds no catalog.json"},
    };
    for (const Case& c : cases) {
        const std::string output = Shell(Bounded + Program + " --headless --content " + c.content);
        EXPECT_TRUE(Failed(output)) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        EXPECT_NE(output.find("--content DIR"), std::string::npos) << output;
    }
}

// Each case damages one thing in a full copy of the assets, then follows the same reason through
// the fault message, the closing line and the exit status.
TEST_F(ProgramRun, AStartUpFaultEndsAHeadlessRunWithItsReasonAndAFailingStatus) {
    struct Case {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        std::string reason;
    } cases[] = {
        {"the page templates' file is gone",
         [](const fs::path& c) { fs::remove(c / "pages" / "Templates.json"); },
         "the application data failed: Templates"},
        {"the catalogue is empty", [](const fs::path& c) { std::ofstream(c / "catalog.json") << "[]"; },
         "no application configuration"},
    };
    for (const Case& c : cases) {
        const fs::path content = folder / "content";
        // The old copy goes first: a recursive copy without an overwrite option fails on files
        // that exist, and the damage of the last case must not remain.
        fs::remove_all(content);
        fs::copy(fs::path(TIMING_SOURCE_FOLDER) / "assets", content, fs::copy_options::recursive);
        c.apply(content);
        const std::string output = Shell(Bounded + Program + " --headless --simulated-clock --content " +
                                         content.string() + " --report " + (folder / "report.json").string());
        EXPECT_TRUE(Failed(output)) << c.damage << ": " << output;
        EXPECT_NE(output.find("ApplicationStartUpFault data=" + c.reason), std::string::npos) << c.damage;
        EXPECT_NE(output.find("the run failed: the module did not start up: " + c.reason), std::string::npos)
            << c.damage << ": " << output;
        // The failed run still writes its report, with the state it never got past.
        EXPECT_EQ(ReportState(), "StartingUp") << c.damage;
    }
    // Runs on the folder the loop left behind, so the case with the empty catalogue has to stay
    // the last one.
    EXPECT_NE(
        Shell(Bounded + Program + " --headless --simulated-clock --content " + (folder / "content").string())
            .find("The application configuration did not load: no content has the key"),
        std::string::npos)
        << "the empty catalogue's own reason";
}

// The session folder is never created, and the run has no length of its own, so only the error
// screen can end it.
TEST_F(ProgramRun, AHeadlessRunEndingOnTheErrorScreenEndsAndFails) {
    const std::string output =
        Shell(Bounded + Program + " --headless --simulated-clock --report " +
              (folder / "report.json").string() + " replay " + (folder / "no-such-session").string());
    EXPECT_TRUE(Failed(output)) << output;
    EXPECT_NE(output.find("the run failed: the module shows the error screen"), std::string::npos) << output;
    const auto report = boost::json::parse(FeedTool::ReadFile(folder / "report.json"));
    EXPECT_EQ(report.at("Scene").as_string(), "Error");
}

TEST_F(ProgramRun, ASignalEndsARunOfManyFrames) {
    // The frame count is far more than the time bound allows, so a run that ends in time was ended
    // by the signal.
    for (const char* signal : {"INT", "TERM"}) {
        // The script polls this file for the start-up line, at most 2400 times 0.1 s, about 240 s
        // like the bound. The process id it signals is that of timeout, which passes the signal on
        // to the program.
        const fs::path out = folder / (std::string(signal) + ".out");
        // The program runs in the background; once it has started up, the signal goes to it.
        const std::string script =
            Bounded + Program + " --headless --frames 99999999999 >" + out.string() +
            " 2>&1 & pid=$!; for i in $(seq 2400); do grep -q shellBridgeInitialised " + out.string() +
            " && break; sleep 0.1; done; kill -" + signal + " $pid; wait $pid";
        // The single quotes keep the outer shell from expanding $! and $pid, so the script itself
        // must not contain one. Its status is that of the final wait, hence the program's own.
        const std::string output = Shell("bash -c '" + script + "'");
        EXPECT_FALSE(Failed(output)) << signal << ": " << output << FeedTool::ReadFile(out);
        EXPECT_NE(FeedTool::ReadFile(out).find("state Started"), std::string::npos)
            << signal << ": the run ended as it does at its end, with its summary";
    }
}
