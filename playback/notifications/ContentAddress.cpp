/*
 * Turns the paths and stream addresses of a feed into addresses to fetch, or into nothing plus a
 * warning when a check fails. Join builds an address from a base and two relative paths, each
 * checked by StaysUnder; Stream checks an address that is already complete. Lowercase copies serve
 * the comparisons only, so an accepted address keeps its original case.
 */
#include "playback/notifications/ContentAddress.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Notification {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A relative path whose every segment stays below where it starts.
bool StaysUnder(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/') return false;
    const std::string lower = Lower(path);
    if (lower.find("://") != std::string::npos || lower.find("%2e") != std::string::npos ||
        lower.find("%2f") != std::string::npos || lower.find("%5c") != std::string::npos)
        return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    std::size_t start = 0;
    // Running to start == size also checks the empty piece after a final slash and then stops.
    // Only a segment that is exactly ".." is refused: "a/../b" fails, while "a..b/c" passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::optional<std::string> ContentAddress::Join(std::string_view base, std::string_view sessionPath,
                                                std::string_view itemPath, std::string_view what) {
    if (base.empty()) {
        engine::Log::Warning("{0}: no content base to fetch \"{1}\" from; left without audio", what,
                             itemPath);
        return std::nullopt;
    }
    std::string address(base);
    // The added slash also makes the prefix test below end at a folder boundary, so a base
    // "content" does not match "content2/x".
    if (address.back() != '/') address += '/';
    // A session folder the connection has already resolved is a whole address under the base.
    std::string_view folder = sessionPath;
    const bool whole = Lower(sessionPath).find("://") != std::string::npos;
    if (whole && sessionPath.starts_with(address)) folder.remove_prefix(address.size());
    // An unchanged size means the base was not stripped, so a session path with a scheme lies
    // elsewhere and is refused.
    if ((whole && folder.size() == sessionPath.size()) || !StaysUnder(folder) || !StaysUnder(itemPath)) {
        engine::Log::Warning("{0}: path \"{1}{2}\" leaves the content base; left without audio", what,
                             sessionPath, itemPath);
        return std::nullopt;
    }
    // No slash is put between the two parts, so the session path must bring its own: "s1/" and
    // "a.mp3" give "s1/a.mp3" under the base.
    address.append(folder).append(itemPath);
    return address;
}

std::optional<std::string> ContentAddress::Stream(std::string_view address, std::string_view what) {
    const std::string lower = Lower(address);
    bool allowed = lower.starts_with("https://");
    for (std::string_view loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        if (lower.starts_with(loopback)) {
            // The character after the host must end the name or start a port; otherwise a longer
            // host name that merely begins with "localhost" would match. An address that stops at
            // the host counts as ending there.
            const char next = lower.size() > loopback.size() ? lower[loopback.size()] : '/';
            allowed = allowed || next == '/' || next == ':';
        }
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f) allowed = false;
    if (!allowed) {
        engine::Log::Warning(
            "{0}: stream address \"{1}\" is neither https nor a loopback host; left without audio", what,
            address);
        return std::nullopt;
    }
    return std::string(address);
}

} // namespace Korvane::Notification
