/*
 * Maps the status text to its enumeration member and turns a failed conversion into a log entry
 * plus Unknown, so callers need not catch invalid_argument.
 */
#include "feed/topics/SessionStatusExtensions.h"

#include "engine/core/Log.h"
#include "feed/topics/EnumHelpers.h"

#include <stdexcept>

namespace StreamFeeds {

namespace {
// How the log names the state, as the type's full name.
constexpr const char* StateName = "StreamFeeds.SessionStatus";
} // namespace

SessionStatusStatus SessionStatusExtensions::GetStatus(const SessionStatus* status) {
    // An absent or empty status returns before the conversion and so leaves no error in the log.
    if (!status || status->Status.empty()) return SessionStatusStatus::Unknown;
    try {
        return EnumHelpers<SessionStatusStatus>::Convert(status->Status);
    } catch (const std::invalid_argument& error) {
        engine::Log::Error("[{0}] GetStatus({1}) Error: {2}", StateName, status->Status, error.what());
        return SessionStatusStatus::Unknown;
    }
}

} // namespace StreamFeeds
