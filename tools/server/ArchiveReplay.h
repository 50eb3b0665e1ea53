// The live session the hub plays: for each topic its first stream line as the keyframe, then every later
// line of every topic in time order. Built once from the session folder's ".jsonStream" files.
#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TimingServer {

struct FeedEvent {
    double offset = 0; // seconds from the start of the recording
    std::string topic;
    std::string data; // JSON text
};

class ArchiveReplay {
public:
    // Reads every topic stream of the folder; a folder without streams gives an empty replay.
    explicit ArchiveReplay(const std::filesystem::path& sessionFolder);

    // The keyframe of the topics: each topic's first state (null for one the archive lacks).
    boost::json::object Keyframe(const std::vector<std::string>& topics) const;
    const std::vector<FeedEvent>& Events() const { return events_; }
    std::size_t TopicCount() const { return first_.size(); }

    // "HH:MM:SS.fff" to seconds; false when the text is not a time.
    static bool ParseOffset(std::string_view text, double& seconds);
    // The UTC instant of the recording's time zero, in Unix milliseconds: the clock topic's first "Utc"
    // less that line's offset (how a store sets its epoch); none without a readable clock.
    std::optional<std::int64_t> RecordingStart() const { return recordingStart_; }

private:
    std::map<std::string, std::string> first_;
    std::vector<FeedEvent> events_;
    std::optional<std::int64_t> recordingStart_;
};

} // namespace TimingServer
