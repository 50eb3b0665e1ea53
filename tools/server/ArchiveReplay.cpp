/*
 * Turns a folder of recorded topic streams into a replay held in memory. The constructor does all
 * the reading: it splits each line into a twelve-character time and its JSON text, keeps a topic's
 * first usable line as its opening state and puts the later ones in a single list sorted by time.
 * The clock topic's opening line also fixes the wall time at which the recording began. Opening
 * states stay as text until a keyframe asks for them, and one that does not parse becomes null
 * there.
 */
#include "tools/server/ArchiveReplay.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <fstream>

namespace TimingServer {

namespace fs = std::filesystem;

// For example, "01:02:03.500" gives 1 * 3600 + 2 * 60 + 3.5 = 3723.5. On failure seconds is left
// untouched.
bool ArchiveReplay::ParseOffset(std::string_view text, double& seconds) {
    int h = 0, m = 0;
    double s = 0;
    if (text.size() < 8 || text[2] != ':' || text[5] != ':') return false;
    try {
        h = std::stoi(std::string(text.substr(0, 2)));
        m = std::stoi(std::string(text.substr(3, 2)));
        s = std::stod(std::string(text.substr(6)));
    } catch (const std::exception&) {
        return false;
    }
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

namespace {
void ReadRecordingStart(const std::string& clock, double offset, std::optional<std::int64_t>& start) {
    boost::json::error_code error;
    const boost::json::value state = boost::json::parse(clock, error);
    const auto* utc = error || !state.is_object() ? nullptr : state.as_object().if_contains("Utc");
    engine::DateTime at;
    if (!utc || !utc->is_string() || !engine::DateTime::TryParseIso8601(utc->get_string(), at)) return;
    // A clock line at offset 4.5 that reads 12:00:10 puts the start at 12:00:05.500.
    start = at.ToUnixTimeMilliseconds() - static_cast<std::int64_t>(offset * 1000);
}
} // namespace

ArchiveReplay::ArchiveReplay(const fs::path& sessionFolder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(sessionFolder, error)) {
        std::string name = entry.path().filename().string();
        const std::string suffix = ".jsonStream";
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string topic = name.substr(0, name.size() - suffix.size());
        std::ifstream file(entry.path(), std::ios::binary);
        std::string line;
        bool first = true;
        while (std::getline(file, line)) {
            // A byte order mark would shift the colons that ParseOffset expects at positions 2 and
            // 5.
            if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            double offset = 0;
            // Twelve characters of time and at least one of data. A skipped line leaves first set,
            // so the next good line becomes the keyframe.
            if (line.size() < 13 || !ParseOffset(std::string_view(line).substr(0, 12), offset)) continue;
            std::string data = line.substr(12);
            if (first) {
                if (topic == "ExtrapolatedClock") ReadRecordingStart(data, offset, recordingStart_);
                first_[topic] = std::move(data);
                first = false;
            } else {
                events_.push_back({offset, topic, std::move(data)});
            }
        }
    }
    // Files come in no particular order, hence the sort; being stable, it keeps a topic's lines in
    // file order where their times are equal.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const FeedEvent& a, const FeedEvent& b) { return a.offset < b.offset; });
}

boost::json::object ArchiveReplay::Keyframe(const std::vector<std::string>& topics) const {
    boost::json::object keyframe;
    for (const std::string& topic : topics) {
        auto found = first_.find(topic);
        if (found == first_.end()) {
            keyframe[topic] = nullptr;
            continue;
        }
        boost::json::error_code error;
        boost::json::value state = boost::json::parse(found->second, error);
        keyframe[topic] = error ? boost::json::value(nullptr) : std::move(state);
    }
    return keyframe;
}

} // namespace TimingServer
