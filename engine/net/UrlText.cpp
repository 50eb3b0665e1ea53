/*
 * Encodes and decodes percent escapes, masks query values, and tests a URL's scheme, port or host.
 * The functions keep no state and work on the text as given, without checking that a URL is well
 * formed. The scheme tests all go through StartsWithScheme, which ignores case.
 */
#include "engine/net/UrlText.h"

#include <arpa/inet.h>
#include <cctype>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace engine::net {

namespace {
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Returns -1 for a character that is no hex digit, which PercentDecode uses to spot a malformed
// escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes two escapes.
// '/' and '&' are escaped too: pass one component, not a whole URL.
std::string PercentEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the '%'. "%41" gives "A", while "%4" and "%zz" are
        // copied unchanged; '+' is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Keeps parameter names and the fragment but masks values: "a?x=1&y#z" becomes "a?x=***&y#z".
std::string RedactUrl(std::string_view url) {
    std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::size_t fragment = url.find('#', query);
    std::string_view tail = fragment == std::string_view::npos ? std::string_view() : url.substr(fragment);
    std::string_view pairs = url.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos
                                                                                      : fragment - query - 1);
    std::string out(url.substr(0, query + 1));
    bool first = true;
    // The test of first lets an empty query through once; the break below then ends the loop.
    while (!pairs.empty() || first) {
        std::size_t end = pairs.find('&');
        std::string_view pair = pairs.substr(0, end);
        if (!first) out.push_back('&');
        std::size_t equals = pair.find('=');
        out.append(pair.substr(0, equals));
        if (equals != std::string_view::npos) out.append("=***");
        first = false;
        if (end == std::string_view::npos) break;
        pairs.remove_prefix(end + 1);
    }
    out.append(tail);
    return out;
}

bool StartsWithScheme(std::string_view url, std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

bool IsHttpUrl(std::string_view url) {
    return StartsWithScheme(url, "http://") || StartsWithScheme(url, "https://");
}

// An https URL may only lead to https, while http may also move up to https. Any other scheme gets
// an empty list.
const char* RedirectSchemes(std::string_view url) {
    if (StartsWithScheme(url, "https://")) return "https";
    if (StartsWithScheme(url, "http://")) return "http,https";
    return "";
}

bool HasEmptyPort(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) return false;
    std::string_view authority = url.substr(start + 3);
    // Cutting at the path, query or fragment keeps a colon further on from counting.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    return authority.ends_with(':');
}

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return false;
    std::string name(host);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Tested by name because the numeric-only lookup below rejects every host name.
    if (name == "localhost" || name == "localhost.") return true;
    addrinfo hints{};
    // Only address literals are parsed, so no name is looked up on the network; any other name
    // ends as false.
    hints.ai_flags = AI_NUMERICHOST;
    hints.ai_family = AF_UNSPEC;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    // Starts true and stays so only if every entry is loopback; the list is known not to be empty
    // here.
    bool loopback = true;
    for (addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET) {
            const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            loopback = loopback && (ntohl(address->sin_addr.s_addr) >> 24) == 127;
        } else if (entry->ai_family == AF_INET6) {
            const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
            const bool mapped = IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == 127;
            loopback = loopback && (IN6_IS_ADDR_LOOPBACK(&address) || mapped);
        } else {
            loopback = false;
        }
    }
    freeaddrinfo(found);
    return loopback;
}

} // namespace engine::net
