/*
 * Builds file addresses on the content server and decides which session folders may be used. Both
 * folder functions go through Checked, which refuses unsafe text, resolves the path against the
 * base and lets KeptUnder compare the result with that base. A refusal is logged here and comes
 * back as nullopt, so callers only have to end their own work.
 */
#include "feed/negotiation/ContentUrls.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Uri.h"

#include <cctype>

namespace StreamFeeds::Negotiation {

namespace {

// The folder part of a path: everything up to its last "/".
std::string_view Folder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "/static/x" gives "/static/", and "/static/" stays whole. Without a slash the folder is
    // empty, which every path starts with.
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// Control characters, and encoded dots and slashes that a server might decode into a climb.
bool IsUnsafe(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f || c == '\\') return true;
    // Lower-cased so that "%2E" is found as well as "%2e".
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("%2e") != std::string::npos || lower.find("%2f") != std::string::npos ||
           lower.find("%5c") != std::string::npos;
}

std::optional<std::string> KeptUnder(const engine::Uri& base, const std::optional<engine::Uri>& folder,
                                     std::string_view path) {
    // The folder compared ends in a slash: base path "/static/" accepts "/static/2024/" but not
    // "/static-old/". A query or fragment is refused because file names are appended to the folder
    // and would land inside it.
    if (folder && folder->Scheme() == base.Scheme() && folder->Authority() == base.Authority() &&
        folder->AbsolutePath().starts_with(Folder(base.AbsolutePath())) && folder->Query().empty() &&
        folder->Fragment().empty())
        return folder->AbsoluteUri();
    engine::Log::Error("The session path \"{0}\" leaves the content base {1}; the session is not loaded",
                       path, base.AbsoluteUri());
    return std::nullopt;
}

std::optional<std::string> Checked(std::string_view base, std::string_view path, bool concatenate) {
    const auto root = engine::Uri::TryCreate(base);
    if (!root || IsUnsafe(path)) {
        // Unsafe text stays out of the log line, which its control characters could garble.
        engine::Log::Error("The session path \"{0}\" cannot be read against the content base \"{1}\"",
                           IsUnsafe(path) ? std::string("(unsafe characters)") : std::string(path), base);
        return std::nullopt;
    }
    // Concatenated text is resolved too, so that dot segments cannot climb out of the base.
    const std::string reference = concatenate ? std::string(base) + std::string(path) : std::string(path);
    return KeptUnder(*root, engine::Uri::TryCreate(*root, reference), path);
}

} // namespace

int CacheBustingNumber() {
    return 2147483647 - engine::Random::SharedRange(0, 2147483647);
}

std::string CacheBusted(std::string_view folder, std::string_view file) {
    return engine::Format("{0}{1}?rnd={2}", folder, file, CacheBustingNumber());
}

std::optional<std::string> ResolveSessionFolder(std::string_view base, std::string_view path) {
    return Checked(base, path, false);
}

std::optional<std::string> ConcatenateSessionFolder(std::string_view base, std::string_view path) {
    return Checked(base, path, true);
}

} // namespace StreamFeeds::Negotiation
