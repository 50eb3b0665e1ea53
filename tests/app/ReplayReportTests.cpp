// The timing program end to end: a generated race replayed headless, the clock moved with --seek, and
// the report's rows checked against the archive at the reported time.
#include "feed/processor/OmbrixData2.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/topics/DriverRaceLine.h"
#include "model/DriverTimeUtils.h"
#include "tests/support/Shell.h"
#include "tools/feed/ArchiveLoader.h"
#include "tools/sessiongen/Generator.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using testsupport::Shell;

struct ArchiveLine {
    std::string number, gap, interval;
    bool operator==(const ArchiveLine&) const = default;
};

// The timing lines in classification order at that time of the archive.
std::vector<ArchiveLine> ArchiveLines(const std::filesystem::path& session, double seconds) {
    auto processor = StreamFeeds::OmbrixDataProcessor2::InstanceOf();
    FeedTool::LoadArchive(session, *processor);
    std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
    processor->Seek(processor->Epoc().AddSeconds(seconds), snapshot);
    std::vector<std::pair<int, ArchiveLine>> lines;
    for (const auto& [number, line] : snapshot->TimingDataRace->Lines) {
        const auto* race = dynamic_cast<const StreamFeeds::DriverRaceLine*>(line.get());
        if (race)
            // The rows show the laps-down form as a fan reads it.
            lines.push_back({race->Line,
                             {number, Korvane::Timing::DriverTimeUtils::GapText(race->GapToLeader),
                              Korvane::Timing::DriverTimeUtils::GapText(race->IntervalToPositionAhead->Value)}});
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ArchiveLine> order;
    for (const auto& line : lines)
        order.push_back(line.second);
    return order;
}

} // namespace

TEST(ReplayReport, SeekMovesTheClockAndRowsFollowTheArchive) {
    const auto root =
        std::filesystem::temp_directory_path() / ("timing-app-tests-" + std::to_string(getpid()));
    SessionGen::Options options;
    options.Kind = SessionGen::SessionKind::Race;
    options.Seed = 3;
    options.Minutes = 20.0;
    options.Out = root;
    SessionGen::Generate(options);
    const auto info = boost::json::parse(FeedTool::ReadFile(root / "SessionInfo.json"));
    const auto session = root / std::string(info.at("Path").as_string());
    const auto report = root / "report.json";

    // Before the flag: a race page opened after its session ended shows the standings, not the timing.
    // Two seconds of the module's clock from the moment the clock moved, however long the load takes;
    // a run that never seeks is ended by the bound.
    const std::string output = Shell("timeout -s KILL 240 " + std::string(TIMING_PROGRAM) +
                                     " --headless --simulated-clock --seconds 2 --seek 00:15:00 --report " +
                                     report.string() + " replay " + session.string());
    ASSERT_EQ(output.find("exit status not zero"), std::string::npos) << output;
    const auto json = boost::json::parse(FeedTool::ReadFile(report)).as_object();

    ASSERT_TRUE(json.contains("Playback")) << output;
    const double now = std::stod(std::string(json.at("Playback").at("CurrentTime").as_string()));
    EXPECT_GE(now, 900.0) << "the clock moved to 00:15:00";
    EXPECT_LE(now, 903.0) << "and ran on for the run's two seconds";

    ASSERT_TRUE(json.contains("Rows")) << output;
    const auto& rows = json.at("Rows").as_array();
    std::vector<ArchiveLine> shown;
    bool separator = false;
    for (const auto& row : rows) {
        const auto& object = row.as_object();
        if (object.contains("Class")) {
            separator |=
                object.at("Class") == "KOSeparatorLineVO" && object.at("Order").to_number<double>() == 10.5;
            continue;
        }
        auto text = [&](const char* field) { return std::string(object.at(field).at("Text").as_string()); };
        shown.push_back(
            {std::string(object.at("_racingNumber").as_string()), text("_gap2"), text("_interval2")});
        EXPECT_FALSE(text("_lapTime2").empty()) << "a lap time 15 minutes in";
    }
    EXPECT_TRUE(separator) << "the line after tenth place";
    const auto archive = ArchiveLines(session, now);
    ASSERT_EQ(shown.size(), archive.size());
    EXPECT_NE(output.find(", " + std::to_string(shown.size()) + " cars on the session page"), std::string::npos)
        << "the summary counts the cars, not the separator: " << output;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].number, archive[i].number) << "place " << i + 1;
        if (i == 0) continue; // the leader's gap and interval are its own texts
        EXPECT_EQ(shown[i].gap, archive[i].gap) << "place " << i + 1;
        EXPECT_EQ(shown[i].interval, archive[i].interval) << "place " << i + 1;
    }
    std::filesystem::remove_all(root);
}
