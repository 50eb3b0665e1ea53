// Archives written by timing-sessiongen read back through the feed's own classes: layout, line format,
// deltas that rebuild each topic's final keyframe, the epoch, and positions on the exported outline.
#include "SessionArchiveSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/JsonMapping.h"
#include "feed/library/DeflateReader.h"
#include "feed/library/JsonDiff.h"
#include "feed/topics/ArchiveStatus.h"
#include "feed/topics/AudioStreams.h"
#include "feed/topics/CarData.h"
#include "feed/topics/ChampionshipPoints.h"
#include "feed/topics/ContentStreams.h"
#include "feed/topics/DriverList.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/ExtrapolatedClock.h"
#include "feed/topics/Heartbeat.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/Season.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/StreamingStatus.h"
#include "feed/topics/TeamRadio.h"
#include "feed/topics/TimingAppData.h"
#include "feed/topics/TimingStats.h"
#include "feed/topics/TopicDiffs.h"
#include "feed/topics/TrackStatus.h"
#include "feed/topics/WeatherData.h"
#include "tools/sessiongen/Circuit.h"
#include "tools/sessiongen/CircuitExport.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace SessionGenTests {
namespace {

namespace json = boost::json;
using engine::DateTime;
using engine::TimeSpan;
using StreamLibrary::JsonDiff;

// Each value serves as the test parameter, the generator's --type and the end of the test name.
const std::vector<std::string> Types = {"Race", "Qualifying", "Practice"};

// Applies frames to a fresh typed state of the topic's class.
using TypedApply = std::function<void(std::string_view text, bool keyframe)>;

// Each call creates a new state, and the returned function carries it from frame to frame. The
// state is held by shared_ptr so that copies of the std::function go on working on the same
// object.
template <class T> TypedApply Typed() {
    auto state = std::make_shared<T>();
    return [state](std::string_view text, bool keyframe) { JsonDiff::ApplyDiff(text, *state, keyframe); };
}

// Chooses the class that the topic's frames are applied to and returns a function with an empty
// state. The map holds makers and not states, so nothing carries over between topics or tests. An
// unknown topic throws at the lookup.
TypedApply TypedFor(const std::string& topic, const std::string& type) {
    static const std::map<std::string, std::function<TypedApply()>> common = {
        {"Heartbeat", Typed<StreamFeeds::Heartbeat>},
        {"AudioStreams", Typed<StreamFeeds::AudioStreams>},
        {"DriverList", Typed<StreamFeeds::DriverList>},
        {"ExtrapolatedClock", Typed<StreamFeeds::ExtrapolatedClock>},
        {"RaceControlMessages", Typed<StreamFeeds::RaceControlMessages>},
        {"SessionInfo", Typed<StreamFeeds::SessionInfo>},
        {"SessionStatus", Typed<StreamFeeds::SessionStatus>},
        {"TeamRadio", Typed<StreamFeeds::TeamRadio>},
        {"TimingAppData", Typed<StreamFeeds::TimingAppData>},
        {"TimingStats", Typed<StreamFeeds::TimingStats>},
        {"TrackStatus", Typed<StreamFeeds::TrackStatus>},
        {"WeatherData", Typed<StreamFeeds::WeatherData>},
        {"Position.z", Typed<StreamFeeds::PositionSeries>},
        {"CarData.z", Typed<StreamFeeds::CarData>},
        {"ContentStreams", Typed<StreamFeeds::ContentStreams>},
        {"SessionData", Typed<StreamFeeds::SessionDataSeries>},
        {"LapCount", Typed<StreamFeeds::LapCount>},
        {"ChampionshipPrediction", Typed<StreamFeeds::ChampionshipPoints>}};
    // Not in the map because its class depends on the session type as well as on the topic.
    if (topic == "TimingData") {
        if (type == "Race") return Typed<StreamFeeds::DriverRacePage>();
        if (type == "Qualifying") return Typed<StreamFeeds::DriverQualifyingPage>();
        return Typed<StreamFeeds::DriverPracticePage>();
    }
    return common.at(topic)();
}

// One line of a stream file. Json keeps its opening character, so for a compressed topic it is a
// quoted string and not an object.
struct Frame {
    TimeSpan Offset;
    std::string Json;
};

// Splits a stream line the way the store reads it: the last character picks the opening one.
Frame SplitLine(const std::string& line) {
    EXPECT_FALSE(line.empty());
    const char last = line.back();
    // A line such as 00:01:00.000{"Lines":{}} ends in a brace, so the first opening brace is
    // searched and found at index 12. The offset holds none of the three opening characters, so
    // the first match is where the JSON begins.
    const char open = last == '}' ? '{' : last == ']' ? '[' : last == '"' ? '"' : '\0';
    EXPECT_NE(open, '\0') << line.substr(0, 40);
    const size_t at = line.find(open);
    Frame frame;
    EXPECT_TRUE(TimeSpan::TryParse(line.substr(0, at), frame.Offset)) << line.substr(0, 40);
    EXPECT_EQ(at, 12u) << "offsets are written hh:mm:ss.fff: " << line.substr(0, 40);
    frame.Json = line.substr(at);
    return frame;
}

class SessionArchiveTest : public ::testing::TestWithParam<std::string> {
protected:
    // Each type is generated once per process, when its first test runs.
    void SetUp() override {
        // try_emplace reports whether the type is new. Only then is an archive generated; later
        // tests of the same type get the stored folder.
        auto [at, fresh] = roots.try_emplace(GetParam());
        if (fresh) {
            at->second = FreshFolder("archive-" + GetParam());
            // The exit code is kept with the folder, so after a failed generation each later test
            // of that type stops at the assertion below and does not read a partial archive.
            codes[GetParam()] = RunGenerator(
                {"--type", GetParam(), "--minutes", "3", "--seed", "11", "--out", at->second.string()});
        }
        // Index, Folder and Frames all read this shared path, so it must be set again before each
        // test, as the parameter may have changed.
        root = at->second;
        ASSERT_EQ(codes[GetParam()], 0) << "generation failed";
    }

    static void TearDownTestSuite() {
        for (const auto& [type, folder] : roots)
            std::filesystem::remove_all(folder);
        roots.clear();
    }

    static StreamFeeds::Season Index() {
        return engine::json::Deserialize<StreamFeeds::Season>(
            WithoutMark(ReadBytes(root / "2024" / "Index.json")));
    }

    // Returns the first session of the type, or null when the index lists none. The shared pointer
    // keeps the session alive after the local season is gone.
    static std::shared_ptr<StreamFeeds::Session> SessionOfType(const std::string& type) {
        const auto season = Index();
        for (const auto& meeting : season.Meetings)
            for (const auto& session : meeting->Sessions)
                if (session->Type == type) return session;
        return nullptr;
    }

    // Reads the index again on each call and needs it to list the type, since the result is
    // dereferenced directly.
    std::filesystem::path Folder() const { return root / SessionOfType(GetParam())->Path; }

    std::vector<Frame> Frames(const std::string& topic) const {
        std::vector<Frame> frames;
        for (const auto& line : StreamLines(Folder() / (topic + ".jsonStream")))
            frames.push_back(SplitLine(line));
        return frames;
    }

    static inline std::map<std::string, std::filesystem::path> roots;
    static inline std::map<std::string, int> codes;
    static inline std::filesystem::path root;
};

TEST_P(SessionArchiveTest, IndexNamesTheSessionWhoseFolderHoldsStatusInfoAndEveryTopic) {
    const auto streaming =
        engine::json::Deserialize<StreamFeeds::StreamingStatus>(ReadBytes(root / "StreamingStatus.json"));
    EXPECT_EQ(streaming.Status, StreamFeeds::StreamingStatus::StatusEnum::Offline);

    const auto season = Index();
    EXPECT_EQ(season.Year, 2024);
    ASSERT_EQ(season.Meetings.size(), 1u);
    const auto session = SessionOfType(GetParam());
    ASSERT_TRUE(session);
    ASSERT_FALSE(session->Path.empty());
    EXPECT_EQ(session->Path.back(), '/');
    EXPECT_TRUE(session->StartDate.has_value());

    const auto info =
        engine::json::Deserialize<StreamFeeds::SessionInfo>(ReadBytes(Folder() / "SessionInfo.json"));
    EXPECT_EQ(info.Type, GetParam());
    EXPECT_EQ(info.Path, session->Path);
    // Both pointers are checked before the next line follows them; a failure ends the test here.
    ASSERT_TRUE(info.Meeting && info.Meeting->Circuit);
    EXPECT_EQ(info.Meeting->Circuit->ShortName, SessionGen::Circuit::Velmora().ShortName);
    EXPECT_EQ(
        engine::json::Deserialize<StreamFeeds::ArchiveStatus>(ReadBytes(Folder() / "ArchiveStatus.json"))
            .Status,
        StreamFeeds::ArchiveStatus::StatusEnum::Complete);

    for (const auto& topic : TopicsOf(GetParam())) {
        EXPECT_GT(std::filesystem::file_size(Folder() / (topic + ".jsonStream")), 0u) << topic;
        EXPECT_GT(std::filesystem::file_size(Folder() / (topic + ".json")), 0u) << topic;
    }
}

// Replays each topic twice in parallel: as plain JSON in state, which is compared with the topic's
// .json file at the end, and through the feed's own class, which must accept each frame without
// throwing.
TEST_P(SessionArchiveTest, EveryLineParsesAndItsDeltasRebuildTheTopicKeyframe) {
    std::string buffer;
    for (const auto& topic : TopicsOf(GetParam())) {
        SCOPED_TRACE(topic);
        const auto frames = Frames(topic);
        ASSERT_FALSE(frames.empty());
        auto typed = TypedFor(topic, GetParam());
        const bool compressed = topic.ends_with(".z");
        json::value state;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (i > 0) {
                // Equal offsets are allowed, as several frames may share a time; only going
                // backwards is an error.
                EXPECT_LE(frames[i - 1].Offset, frames[i].Offset) << "line " << i;
            }
            const json::value token = json::parse(frames[i].Json);
            if (compressed) {
                ASSERT_TRUE(token.is_string());
                const auto text = StreamLibrary::DecodeCompressedFrame(frames[i].Json, buffer);
                const auto frame = json::parse(text).as_object();
                // The two compressed topics name their list differently, so the key that is
                // present decides which one is checked.
                const auto& items = frame.contains("Position") ? frame.at("Position") : frame.at("Entries");
                EXPECT_FALSE(items.as_array().empty());
                // Compressed frames do not build on each other: each is applied as a keyframe, and
                // state is simply replaced, so the final file must equal the string on the last
                // line.
                ASSERT_NO_THROW(typed(text, true)) << "line " << i;
                state = token;
                continue;
            }
            ASSERT_TRUE(token.is_object()) << "line " << i;
            const auto* kf = token.as_object().if_contains("_kf");
            // The first frame counts as a keyframe even without the mark; later ones need _kf set
            // to true. With frames full, delta, marked, delta, the state starts anew at the third
            // and the fourth is applied to that.
            const bool keyframe = i == 0 || (kf && kf->is_bool() && kf->get_bool());
            if (keyframe) {
                state = token;
                // The mark belongs to the stream and not to the state. Left in, it would make the
                // comparison with the final file fail.
                state.as_object().erase("_kf");
            } else {
                ASSERT_NO_THROW(JsonDiff::ApplyPatchAtomic(state, token))
                    << "line " << i << ": " << frames[i].Json;
            }
            ASSERT_NO_THROW(typed(frames[i].Json, keyframe)) << "line " << i << ": " << frames[i].Json;
        }
        EXPECT_EQ(state, json::parse(WithoutMark(ReadBytes(Folder() / (topic + ".json")))));
    }
}

TEST_P(SessionArchiveTest, FirstClockFrameFixesTheEpochOfTheScheduledStart) {
    const auto clock = Frames("ExtrapolatedClock").front();
    const auto utc = DateTime::ParseIso8601(json::parse(clock.Json).at("Utc").as_string());
    // The epoch is the moment of offset zero. A first frame at offset 00:00:05 with a Utc of
    // 13:00:05 gives 13:00:00.
    const DateTime epoch = utc - clock.Offset;

    const auto session = SessionOfType(GetParam());
    // StartDate is local time, so the offset is subtracted: 15:00 at +02:00 is 13:00 UTC.
    const DateTime scheduledUtc = *session->StartDate - session->GmtOffset;
    std::optional<TimeSpan> started;
    // value_or keeps the offset already found, so only the first Started counts and a later one,
    // as after an interruption, changes nothing.
    for (const auto& frame : Frames("SessionStatus"))
        if (json::parse(frame.Json).at("Status") == "Started") started = started.value_or(frame.Offset);
    ASSERT_TRUE(started);
    EXPECT_LT(std::abs((epoch + *started - scheduledUtc).TotalSeconds()), 1.0);
}

// Measures from each car to the nearest listed point and not to the line between points, so the
// tolerance also has to cover the gaps between neighbouring points.
TEST_P(SessionArchiveTest, PositionsLieOnTheExportedOutlineOrItsPitLane) {
    const auto outline = SessionGen::CircuitOutline(SessionGen::Circuit::Velmora()).as_object();
    std::vector<std::pair<double, double>> points;
    for (const char* line : {"Points", "PitLane"})
        for (const auto& p : outline.at(line).as_array())
            points.emplace_back(double(p.as_array()[0].as_int64()), double(p.as_array()[1].as_int64()));
    // Cars sit up to the pit lane's width plus the garage's depth off the lines.
    const double tolerance = 300;
    std::string buffer;
    const auto frames = Frames("Position.z");
    // Takes one frame in ten, which keeps the search over cars times points short while still
    // covering the whole session.
    for (size_t i = 0; i < frames.size(); i += 10) {
        const auto frame = json::parse(StreamLibrary::DecodeCompressedFrame(frames[i].Json, buffer));
        for (const auto& block : frame.at("Position").as_array())
            for (const auto& [number, entry] : block.at("Entries").as_object()) {
                const double x = double(entry.at("X").as_int64()), y = double(entry.at("Y").as_int64());
                // Starts far above any real distance, so the first point compared replaces it.
                double nearest = 1e18;
                for (const auto& [px, py] : points)
                    nearest = std::min(nearest, std::hypot(px - x, py - y));
                ASSERT_LT(nearest, tolerance) << "car " << std::string(number) << " in frame " << i;
            }
    }
}

TEST_P(SessionArchiveTest, SessionEndsTheWayItsTypeEnds) {
    // Reads the .json file of a topic, which holds its state at the end of the session. It returns
    // the object by value, so results that are looped over below are first stored in a variable;
    // looping into the temporary would leave dangling references.
    const auto final = [&](const std::string& topic) {
        return json::parse(WithoutMark(ReadBytes(Folder() / (topic + ".json")))).as_object();
    };
    EXPECT_EQ(final("SessionStatus").at("Status"), "Ends");
    const auto timing = final("TimingData");
    const auto& lines = timing.at("Lines").as_object();
    EXPECT_EQ(lines.size(), 20u);
    std::vector<int> knockedOut;
    int timed = 0;
    for (const auto& [number, line] : lines) {
        if (line.at("BestLapTime").at("Value") != "") ++timed;
        // The key may be absent, so the pointer is tested before its value is read. Cars are
        // collected by their Line in the classification, not by their number.
        if (const auto* out = line.as_object().if_contains("KnockedOut"); out && out->as_bool())
            knockedOut.push_back(int(line.at("Line").as_int64()));
    }
    bool chequered = false;
    const auto control = final("RaceControlMessages");
    for (const auto& message : control.at("Messages").as_array())
        chequered |= message.at("Message") == "CHEQUERED FLAG";
    EXPECT_TRUE(chequered);

    if (GetParam() == "Race") {
        const auto laps = final("LapCount");
        EXPECT_EQ(laps.at("CurrentLap"), laps.at("TotalLaps"));
        EXPECT_GT(timed, 15); // every runner completed timed laps
    } else if (GetParam() == "Qualifying") {
        EXPECT_EQ(timing.at("SessionPart"), 3);
        EXPECT_EQ(timing.at("NoEntries"), (json::array{20, 15, 10}));
        // The lines come in the order of the JSON object and not of the classification, so they
        // are sorted before the comparison.
        std::sort(knockedOut.begin(), knockedOut.end());
        EXPECT_EQ(knockedOut, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    } else {
        EXPECT_GT(timed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SessionTypes, SessionArchiveTest, ::testing::ValuesIn(Types),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace SessionGenTests
