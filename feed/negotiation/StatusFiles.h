// Reading the content server's status files: one GET of a cache-busted address, bounded in time, and
// the body read with the shared serialiser. An empty body or one that does not read gives none.
#pragma once

#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace StreamFeeds::Negotiation {

inline constexpr std::string_view FILENAME_STREAMING_STATUS = "StreamingStatus.json";
inline constexpr std::string_view FILENAME_ARCHIVE_STATUS = "ArchiveStatus.json";
inline constexpr std::string_view FILENAME_SESSION_INFO = "SessionInfo.json";

// How long a status file or a size may take; a topic file may pause this long between bytes.
inline constexpr double REQUEST_TIMEOUT_SECONDS = 30;
// A topic download that is cut or fails is tried this often in all, this long apart.
inline constexpr int TOPIC_DOWNLOAD_ATTEMPTS = 3;
inline constexpr double TOPIC_RETRY_DELAY_SECONDS = 1;
// What a topic file whose size the server did not announce may bring.
inline constexpr std::int64_t UNANNOUNCED_FILE_ALLOWANCE = std::int64_t(64) << 20;
// How long the whole negotiation may wait for an answer; bytes of a topic download start it again.
inline constexpr double NEGOTIATION_TIMEOUT_SECONDS = 60;

std::shared_ptr<engine::net::HttpRequest> StatusFileRequest(std::string address);
// The request's failure as text: its transport error, or its status ("access refused" first for a
// refusal).
std::string RequestError(const engine::net::HttpRequest& request);
// A definite refusal (HTTP 401 or 403): trying again cannot help.
bool IsRefusal(const engine::net::HttpRequest& request);
// The text without one leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

// `what` names the file in the log line of a body that does not read.
template <class T> std::optional<T> ReadStatusFile(std::string_view body, std::string_view what) {
    body = WithoutByteOrderMark(body);
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    try {
        return engine::json::Deserialize<T>(body);
    } catch (const std::exception& exception) {
        engine::Log::Warning("{0} does not read: {1}", what, exception.what());
        return std::nullopt;
    }
}

} // namespace StreamFeeds::Negotiation
