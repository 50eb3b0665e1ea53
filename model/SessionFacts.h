// What the row commands and the race state read of the session and of the playback clock: the
// session's type, name, part and remaining time, and the playback time. The application's session
// and playback models answer it; tests and tools set the values themselves.
#pragma once

#include "engine/core/TimeSpan.h"
#include "feed/topics/SessionType.h"

#include <optional>
#include <string>

namespace Korvane::Timing {

class ISessionFacts {
public:
    virtual ~ISessionFacts() = default;
    virtual StreamFeeds::SessionType GetSessionType() const = 0;
    virtual std::string GetSessionName() const = 0;
    virtual std::optional<int> GetSessionPart() const = 0;
    virtual engine::TimeSpan GetRemaining() const = 0;
    virtual bool GetIsLive() const = 0;
    // Seconds of playback time since the feed's epoch.
    virtual double GetCurrentTime() const = 0;
};

// Facts set by hand: for tests, benchmarks and tools that drive the model without the application.
class FixedSessionFacts : public ISessionFacts {
public:
    StreamFeeds::SessionType SessionType = StreamFeeds::SessionType::None;
    std::string SessionName;
    std::optional<int> SessionPart;
    engine::TimeSpan Remaining;
    bool IsLive = false;
    double CurrentTime = 0;

    StreamFeeds::SessionType GetSessionType() const override { return SessionType; }
    std::string GetSessionName() const override { return SessionName; }
    std::optional<int> GetSessionPart() const override { return SessionPart; }
    engine::TimeSpan GetRemaining() const override { return Remaining; }
    bool GetIsLive() const override { return IsLive; }
    double GetCurrentTime() const override { return CurrentTime; }
};

// Turns a resource key of a bundle into the current locale's text (empty when no bundle has it).
class ITextLocaliser {
public:
    virtual ~ITextLocaliser() = default;
    virtual std::string LocaliseString(const std::string& key, const std::string& bundle) const = 0;
};

} // namespace Korvane::Timing
