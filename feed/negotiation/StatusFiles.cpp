/*
 * Builds the bounded GET for a status file and sorts out how a request failed. A transport error
 * goes before the HTTP status, so the status counts only when the transfer itself reported no
 * error.
 */
#include "feed/negotiation/StatusFiles.h"

#include "engine/core/Format.h"

namespace StreamFeeds::Negotiation {

std::shared_ptr<engine::net::HttpRequest> StatusFileRequest(std::string address) {
    auto request = engine::net::HttpRequest::Get(std::move(address));
    request->timeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    request->maxBodyBytes = std::int64_t(16) << 20;
    return request;
}

std::string RequestError(const engine::net::HttpRequest& request) {
    if (!request.error().empty()) return request.error();
    if (IsRefusal(request)) return engine::Format("access refused (HTTP status {0})", request.status());
    return engine::Format("HTTP status {0}", request.status());
}

bool IsRefusal(const engine::net::HttpRequest& request) {
    return request.error().empty() && (request.status() == 401 || request.status() == 403);
}

// The result is a view into the caller's text, which must outlive it.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (text.starts_with(mark)) text.remove_prefix(mark.size());
    return text;
}

} // namespace StreamFeeds::Negotiation
