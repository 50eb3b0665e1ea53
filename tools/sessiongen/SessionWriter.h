// The session-level topics: SessionInfo, SessionStatus, ExtrapolatedClock, Heartbeat, SessionData,
// TrackStatus and, in races, LapCount.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

class SessionWriter final : public TopicWriter {
public:
    SessionWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    [[nodiscard]] boost::json::object Clock(Millis at) const;
    [[nodiscard]] boost::json::array Series() const;
    [[nodiscard]] boost::json::array StatusSeries() const;

    // These references are kept while further topics are added, so AddTopic must return streams
    // whose addresses stay fixed.
    TopicStream& info;
    TopicStream& status;
    TopicStream& clock;
    TopicStream& heartbeat;
    TopicStream& data;
    TopicStream& track;
    TopicStream* lapCount = nullptr;
    Millis lastClockSync = 0;
    Millis nextHeartbeat = 0;
    // List lengths at the last write; a difference makes Update send both lists again.
    size_t seriesWritten = 0, statusWritten = 0;
    // Start replaces this with the session's value, and Update uses it to detect a newly set
    // clock.
    Millis clockSetAt = -1;
    bool clockRunning = false;
};

} // namespace SessionGen
