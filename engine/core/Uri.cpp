/*
 * Splits URI text into components, checks and percent-encodes them, and resolves them against a
 * base by the RFC 3986 rules. The public constructors and both TryCreate overloads go through
 * Resolve, which has Parse fill a Reference and then builds the Uri from that and the base;
 * FromFilePath sets the fields directly. The stored path, query and fragment are therefore already
 * escaped, and AbsoluteUri only joins them. The constructors turn a false result into
 * UriFormatException, while TryCreate returns an empty optional.
 */
#include "engine/core/Uri.h"

#include <cctype>
#include <charconv>
#include <filesystem>

namespace engine {

// What Parse found, before a base is applied. The flags tell a missing part from one that is
// present but empty: the reference "?" replaces the base's query with an empty one, while an empty
// reference inherits it.
struct Uri::Reference {
    std::string scheme;
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;
    bool hasScheme = false;
    bool hasAuthority = false;
    bool hasQuery = false;
    bool hasFragment = false;
};

namespace {

constexpr const char* Hex = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool IsSubDelim(unsigned char c) {
    return std::string_view("!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}
bool IsHexDigit(unsigned char c) {
    return std::isxdigit(c) != 0;
}

// Percent-encodes what may not stand in a URI, keeping existing escapes and `keep` as they are.
std::string Escape(std::string_view text, std::string_view keep) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // A '%' counts as an escape only with two hex digits after it, so text that is already
        // encoded is not encoded twice: "a%20b" stays as it is, whereas "50%" becomes "50%25".
        bool escaped = c == '%' && i + 2 < text.size() &&
                       IsHexDigit(static_cast<unsigned char>(text[i + 1])) &&
                       IsHexDigit(static_cast<unsigned char>(text[i + 2]));
        if (IsUnreserved(c) || IsSubDelim(c) || keep.find(static_cast<char>(c)) != std::string_view::npos ||
            escaped) {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte, the high four bits first: a space (0x20) gives "%20", and a
            // multi-byte UTF-8 character gives one escape per byte.
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ValidScheme(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

// userinfo@host:port with a registered name, IPv4 or a bracketed IP literal.
bool ValidAuthority(std::string_view a, bool hostRequired) {
    // The last '@' ends the user info. The port's ':' is searched for only after it, so a colon
    // inside the user info is not taken for the port separator.
    auto at = a.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? a : a.substr(at + 1);
    std::string_view host = hostPort;
    std::string_view port;
    if (!hostPort.empty() && hostPort[0] == '[') {
        auto close = hostPort.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay part of the host, because the colons inside them belong to the
        // address: "[::1]:80" gives host "[::1]" and port "80".
        host = hostPort.substr(0, close + 1);
        for (unsigned char c : host.substr(1, host.size() - 2))
            if (!IsHexDigit(c) && c != ':' && c != '.') return false;
        std::string_view rest = hostPort.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return false;
            port = rest.substr(1);
        }
    } else {
        auto colon = hostPort.rfind(':');
        if (colon != std::string_view::npos) {
            host = hostPort.substr(0, colon);
            port = hostPort.substr(colon + 1);
        }
        for (unsigned char c : host)
            if (!IsUnreserved(c) && !IsSubDelim(c) && c != '%') return false;
    }
    if (hostRequired && host.empty()) return false;
    // An empty port, as in "host:", is accepted. Otherwise from_chars must read to the end of the
    // text, so "80a" fails, and so does 65536.
    if (!port.empty()) {
        int value = 0;
        auto r = std::from_chars(port.data(), port.data() + port.size(), value);
        if (r.ec != std::errc{} || r.ptr != port.data() + port.size() || value > 65535) return false;
    }
    return true;
}

// Control characters make the whole text invalid; they are not percent-encoded like other
// characters that may not stand in a URI.
bool HasForbidden(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// RFC 3986 5.2.4.
std::string RemoveDotSegments(std::string_view input) {
    std::string out;
    // Each round shortens or rewrites the front of input and may move one segment to out. For
    // "/a/b/../c", out grows to "/a/b", the ".." cuts it back to "/a", and the rest gives "/a/c".
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            input = input.size() == 3 ? std::string_view("/") : input.substr(3);
            // Drops the last segment of out together with its slash. At the root there is nothing
            // to drop, so "/../a" becomes "/a".
            auto slash = out.rfind('/');
            out.resize(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            auto next = input.find('/', input[0] == '/' ? 1 : 0);
            auto segment = input.substr(0, next);
            out.append(segment);
            input.remove_prefix(segment.size());
        }
    }
    return out;
}

// Replaces what follows the last slash of the base path: "/a/b" with "c" gives "/a/c", while
// "/a/b/" with "c" gives "/a/b/c".
std::string Merge(const std::string& basePath, bool baseHasAuthority, std::string_view reference) {
    if (baseHasAuthority && basePath.empty()) return "/" + std::string(reference);
    auto slash = basePath.rfind('/');
    return slash == std::string::npos ? std::string(reference)
                                      : basePath.substr(0, slash + 1) + std::string(reference);
}

} // namespace

// Needs a fresh Reference, as flags are set here but not cleared; after a false result it may be
// partly filled. The fragment is cut off first and the query next, so a '?' after '#' stays in the
// fragment and a ':' in the query cannot be read as the end of a scheme.
bool Uri::Parse(std::string_view text, Reference& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (HasForbidden(text)) return false;
    auto hash = text.find('#');
    if (hash != std::string_view::npos) {
        out.hasFragment = true;
        out.fragment = Escape(text.substr(hash + 1), "/?:@#");
        text = text.substr(0, hash);
    }
    auto question = text.find('?');
    if (question != std::string_view::npos) {
        out.hasQuery = true;
        out.query = Escape(text.substr(question + 1), "/?:@");
        text = text.substr(0, question);
    }
    auto colon = text.find(':');
    // A ':' behind a slash belongs to the path, as in "a/b:c". With no slash before it, the text
    // in front must be a valid scheme, so "1a:b" is refused.
    if (colon != std::string_view::npos && text.substr(0, colon).find('/') == std::string_view::npos) {
        if (!ValidScheme(text.substr(0, colon))) return false;
        out.hasScheme = true;
        out.scheme = Lower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        // The query and fragment are gone by now, so only a '/' or the end of the text can end the
        // authority.
        auto end = text.find('/');
        std::string_view authority = text.substr(0, end);
        bool hostRequired = out.scheme != "file";
        if (!ValidAuthority(authority, hostRequired)) return false;
        out.hasAuthority = true;
        auto at = authority.rfind('@');
        // User info may be case-sensitive and keeps its case; host and port are lowered:
        // "Bob@HOST" becomes "Bob@host".
        out.authority = at == std::string_view::npos
                            ? Lower(authority)
                            : std::string(authority.substr(0, at + 1)) + Lower(authority.substr(at + 1));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    out.path = Escape(text, "/:@");
    return true;
}

bool Uri::Resolve(const Uri& base, std::string_view text, Uri& out) {
    Reference r;
    if (!Parse(text, r)) return false;
    if (r.hasScheme) {
        out.scheme = r.scheme;
        out.hasAuthority = r.hasAuthority;
        out.authority = r.authority;
        out.path = RemoveDotSegments(r.path);
        out.hasQuery = r.hasQuery;
        out.query = r.query;
    } else {
        out.scheme = base.scheme;
        if (r.hasAuthority) {
            out.hasAuthority = true;
            out.authority = r.authority;
            out.path = RemoveDotSegments(r.path);
            out.hasQuery = r.hasQuery;
            out.query = r.query;
        } else {
            out.hasAuthority = base.hasAuthority;
            out.authority = base.authority;
            if (r.path.empty()) {
                out.path = base.path;
                out.hasQuery = r.hasQuery || base.hasQuery;
                out.query = r.hasQuery ? r.query : base.query;
            } else {
                out.path = RemoveDotSegments(r.path[0] == '/' ? r.path
                                                              : Merge(base.path, base.hasAuthority, r.path));
                out.hasQuery = r.hasQuery;
                out.query = r.query;
            }
        }
    }
    // The base's fragment is not inherited, even by an empty reference.
    out.hasFragment = r.hasFragment;
    out.fragment = r.fragment;
    if (out.hasAuthority && out.path.empty()) out.path = "/";
    return true;
}

Uri::Uri(std::string_view absolute) {
    Reference r;
    // With a scheme required here, Resolve takes its first branch and does not read the empty base
    // passed below.
    if (!Parse(absolute, r) || !r.hasScheme)
        throw UriFormatException("Invalid URI: The format of the URI could not be determined: " +
                                 std::string(absolute));
    Uri empty;
    if (!Resolve(empty, absolute, *this)) throw UriFormatException("Invalid URI: " + std::string(absolute));
}

Uri::Uri(const Uri& base, std::string_view reference) {
    if (!Resolve(base, reference, *this)) throw UriFormatException("Invalid URI: " + std::string(reference));
}

std::optional<Uri> Uri::TryCreate(std::string_view absolute) {
    Reference r;
    if (!Parse(absolute, r) || !r.hasScheme) return std::nullopt;
    Uri uri;
    Uri empty;
    if (!Resolve(empty, absolute, uri)) return std::nullopt;
    return uri;
}

std::optional<Uri> Uri::TryCreate(const Uri& base, std::string_view reference) {
    Uri uri;
    if (!Resolve(base, reference, uri)) return std::nullopt;
    return uri;
}

bool Uri::IsWellFormedAbsolute(std::string_view text) {
    return TryCreate(text).has_value();
}

Uri Uri::FromFilePath(std::string_view path) {
    std::filesystem::path absolute =
        std::filesystem::absolute(std::filesystem::path(path)).lexically_normal();
    Uri uri;
    uri.scheme = "file";
    uri.hasAuthority = true;
    uri.path = Escape(absolute.generic_string(), "/:@");
    // A path that begins with a drive letter has no leading slash; "C:/x" becomes "/C:/x".
    if (uri.path.empty() || uri.path[0] != '/') uri.path.insert(0, "/");
    return uri;
}

std::string Uri::Host() const {
    std::string_view a = authority;
    auto at = a.rfind('@');
    if (at != std::string_view::npos) a.remove_prefix(at + 1);
    // Cuts at the bracket before the search for ':' below, which would otherwise split an address
    // such as "[::1]". The brackets are part of the result.
    if (!a.empty() && a[0] == '[') return std::string(a.substr(0, a.find(']') + 1));
    return std::string(a.substr(0, a.rfind(':')));
}

int Uri::Port() const {
    std::string_view a = authority;
    auto at = a.rfind('@');
    if (at != std::string_view::npos) a.remove_prefix(at + 1);
    auto close = a.find(']');
    auto colon = a.rfind(':');
    // A last colon in front of ']' is part of the IP literal, so "[::1]" has no port while
    // "[::1]:80" has.
    if (colon == std::string_view::npos || (close != std::string_view::npos && colon < close)) return -1;
    int value = -1;
    // from_chars leaves value alone when it finds no number, so an empty port ("host:") also gives
    // -1.
    std::from_chars(a.data() + colon + 1, a.data() + a.size(), value);
    return value;
}

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". A '%' without two hex digits is
// copied unchanged.
std::string Uri::LocalPath() const {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size() && IsHexDigit(static_cast<unsigned char>(path[i + 1])) &&
            IsHexDigit(static_cast<unsigned char>(path[i + 2]))) {
            int value = 0;
            std::from_chars(path.data() + i + 1, path.data() + i + 3, value, 16);
            out += static_cast<char>(value);
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

std::string Uri::AbsoluteUri() const {
    std::string out = scheme + ":";
    if (hasAuthority) out += "//" + authority;
    out += path;
    if (hasQuery) out += "?" + query;
    if (hasFragment) out += "#" + fragment;
    return out;
}

} // namespace engine
