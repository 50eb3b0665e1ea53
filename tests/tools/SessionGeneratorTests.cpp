// timing-sessiongen as a program: reproducible output, a bad season index left alone, the circuit asset.
#include "SessionArchiveSupport.h"
#include "tools/sessiongen/Circuit.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace SessionGenTests {
namespace {

namespace json = boost::json;

// Keys are paths relative to root, so two trees under different roots compare equal when their
// file names and bytes match. Directories are skipped, so an extra empty folder would go
// unnoticed.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    return files;
}

TEST(SessionGenerator, SameSeedWritesTheSameArchiveByteForByte) {
    const auto first = FreshFolder("same-1"), second = FreshFolder("same-2");
    const std::vector<std::string> arguments = {"--type", "Sprint", "--minutes", "2", "--seed", "4"};
    // Copies the shared arguments before adding --out, so the two runs differ in nothing but their
    // output folder.
    auto with = [&](const std::filesystem::path& out) {
        auto a = arguments;
        a.insert(a.end(), {"--out", out.string()});
        return a;
    };
    ASSERT_EQ(RunGenerator(with(first)), 0);
    ASSERT_EQ(RunGenerator(with(second)), 0);
    const auto a = FilesUnder(first), b = FilesUnder(second);
    // Guards the comparison below: two runs that wrote nothing would give two empty maps, which
    // are equal as well.
    EXPECT_GT(a.size(), 30u);
    EXPECT_TRUE(a == b);
    std::filesystem::remove_all(first);
    std::filesystem::remove_all(second);
}

TEST(SessionGenerator, SessionsOfOneMeetingCollectInTheSeasonIndex) {
    const auto root = FreshFolder("meeting");
    for (const char* type : {"Practice", "Qualifying"})
        ASSERT_EQ(RunGenerator({"--type", type, "--minutes", "1", "--seed", "9", "--out", root.string()}), 0);
    // Repeats the first Practice run with the same type, seed and root. The index must still hold
    // two sessions afterwards, so a repeat may not add a third entry.
    ASSERT_EQ(RunGenerator({"--type", "Practice", "--minutes", "1", "--seed", "9", "--out", root.string()}),
              0);
    const auto index = json::parse(ReadBytes(root / "2024" / "Index.json"));
    const auto& meetings = index.at("Meetings").as_array();
    // Must stop the test on failure, because meetings[0] is read next.
    ASSERT_EQ(meetings.size(), 1u);
    std::vector<std::string> names;
    for (const auto& session : meetings[0].at("Sessions").as_array()) {
        names.emplace_back(session.at("Name").as_string());
        EXPECT_TRUE(std::filesystem::exists(root / std::string(session.at("Path").as_string()) /
                                            "ArchiveStatus.json"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Practice 1", "Qualifying"})); // by start, each once
    std::filesystem::remove_all(root);
}

TEST(SessionGenerator, MalformedSeasonIndexIsReportedAndLeftUntouched) {
    const auto root = FreshFolder("bad-index");
    const auto index = root / "2024" / "Index.json";
    // The temporary stream dies at the semicolon, which flushes and closes the file before it is
    // read back. The text breaks off inside a meeting, so it cannot parse as JSON.
    std::filesystem::create_directories(index.parent_path());
    { std::ofstream(index) << "{\"Year\":2024,\"Meetings\":[{\"Key\":"; }
    const auto before = ReadBytes(index);
    EXPECT_EQ(RunGenerator({"--minutes", "2", "--out", root.string()}), 1);
    EXPECT_EQ(ReadBytes(index), before);
    // The failed run must also leave no status file at the root; the exit code and the unchanged
    // index alone would not show that.
    EXPECT_FALSE(std::filesystem::exists(root / "StreamingStatus.json"));
    std::filesystem::remove_all(root);
}

TEST(SessionGenerator, CircuitOutlineIsAClosedLineWithItsTimingPointsAndMatchesTheAsset) {
    const auto folder = FreshFolder("circuit");
    const auto file = folder / "velmora.json";
    ASSERT_EQ(RunGenerator({"--circuit-out", file.string()}), 0);
    const std::string exported = ReadBytes(file);
    const auto outline = json::parse(exported).as_object();
    const auto& points = outline.at("Points").as_array();
    // Also keeps the division by the point count below away from zero.
    ASSERT_GT(points.size(), 300u);
    // Mean distance between neighbouring points in feed units: the length is shared out over the
    // points, then converted from metres. With a length of 5000 and 500 points, a step is 10
    // metres before the conversion.
    const double spacing = double(outline.at("Length").as_int64()) / double(points.size()) /
                           SessionGen::Circuit::MetresPerFeedUnit;
    // A step may differ from the mean by a tenth. The assertion ends the test at the first bad
    // point, so one broken outline does not report hundreds of failures.
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i].as_array();
        const auto& b = points[(i + 1) % points.size()].as_array();
        const double step =
            std::hypot(double(a[0].as_int64() - b[0].as_int64()), double(a[1].as_int64() - b[1].as_int64()));
        ASSERT_NEAR(step, spacing, spacing * 0.1) << "point " << i; // closed: the last joins the first
    }
    const auto& sectors = outline.at("Sectors").as_array();
    // Keeps s between 0 and 2 where it indexes SegmentsPerSector.
    ASSERT_EQ(sectors.size(), 3u);
    for (size_t s = 0; s < sectors.size(); ++s)
        EXPECT_EQ(sectors[s].at("Segments").as_array().size(),
                  size_t(SessionGen::Circuit::SegmentsPerSector[s]));
    std::vector<std::string> traps;
    for (const auto& trap : outline.at("SpeedTraps").as_array())
        traps.emplace_back(trap.at("Name").as_string());
    // The vectors compare in order, so moving a trap in the export fails here even when the names
    // stay the same.
    EXPECT_EQ(traps, (std::vector<std::string>{"I1", "I2", "FL", "ST"}));

    // The committed asset is this export: regenerate it with --circuit-out when the circuit changes.
    const char* data = std::getenv("TIMING_TEST_DATA");
    // Building a path from a null pointer is undefined, so the test ends here when the variable is
    // not set.
    ASSERT_NE(data, nullptr);
    // TIMING_TEST_DATA is tests/data, which need not exist: step up lexically.
    const auto asset =
        std::filesystem::path(data).parent_path().parent_path() / "assets" / "circuits" / "velmora.json";
    // Compares bytes rather than parsed values, so a change in formatting or member order fails
    // too, even when the circuit is the same.
    EXPECT_EQ(ReadBytes(asset), exported);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace SessionGenTests
