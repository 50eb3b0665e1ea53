/*
 * Derives the session type and UTC times from the session record, with a fallback value where a
 * field is absent or cannot be used.
 */
#include "feed/topics/SessionInfoExtensions.h"

#include "feed/topics/EnumHelpers.h"

#include <stdexcept>

namespace StreamFeeds {

SessionType SessionInfoExtensions::GetSessionType(const SessionInfo* info) {
    if (!info || info->Type.empty()) return SessionType::None;
    try {
        return EnumHelpers<SessionType>::Convert(info->Type);
    } catch (const std::invalid_argument&) {
        return SessionType::None;
    }
}

engine::DateTime SessionInfoExtensions::StartDateUtc(const SessionInfo* info) {
    if (!info || !info->StartDate) return engine::DateTime::MinValue();
    try {
        // Local time minus offset gives UTC: a start at 15:00 with a GmtOffset of 2:00 becomes
        // 13:00.
        return *info->StartDate - info->GmtOffset;
    } catch (const std::out_of_range&) {
        return engine::DateTime::MinValue(); // an offset past the first representable instant
    }
}

engine::DateTime SessionInfoExtensions::EndDateUtc(const SessionInfo* info) {
    // This fallback moves with the clock, so two calls without an EndDate can return different
    // instants.
    if (!info || !info->EndDate) return engine::DateTime::UtcNow();
    try {
        return *info->EndDate - info->GmtOffset;
    } catch (const std::out_of_range&) {
        return engine::DateTime::UtcNow();
    }
}

} // namespace StreamFeeds
