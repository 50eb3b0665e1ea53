// An absolute URI (RFC 3986): parsing with failure detection, resolution of relative references
// against a base, and file URIs of local paths. Scheme and host are kept in lower case.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class UriFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Uri {
public:
    // Throws UriFormatException when `absolute` is not an absolute URI.
    explicit Uri(std::string_view absolute);
    // `reference` (absolute, or relative: "a/b", "../c", "/d", "?q", "//host/x") resolved against
    // `base`; throws UriFormatException when the reference is malformed.
    Uri(const Uri& base, std::string_view reference);

    static std::optional<Uri> TryCreate(std::string_view absolute);
    static std::optional<Uri> TryCreate(const Uri& base, std::string_view reference);
    // "file:///abs/path%20with%20space"; a relative path is taken from the current directory.
    static Uri FromFilePath(std::string_view path);
    // True when `text` parses as an absolute URI.
    static bool IsWellFormedAbsolute(std::string_view text);

    const std::string& Scheme() const { return scheme; }
    // "user@host:port", without the leading "//"; empty when the URI has none.
    const std::string& Authority() const { return authority; }
    std::string Host() const;
    // The explicit port, or -1.
    int Port() const;
    const std::string& AbsolutePath() const { return path; }
    // With its "?", or empty.
    std::string Query() const { return hasQuery ? "?" + query : std::string(); }
    // With its "#", or empty.
    std::string Fragment() const { return hasFragment ? "#" + fragment : std::string(); }
    bool IsFile() const { return scheme == "file"; }
    // The percent-decoded path of a file URI.
    std::string LocalPath() const;

    std::string AbsoluteUri() const;
    std::string ToString() const { return AbsoluteUri(); }

    friend bool operator==(const Uri& a, const Uri& b) { return a.AbsoluteUri() == b.AbsoluteUri(); }

private:
    Uri() = default;
    struct Reference;
    static bool Parse(std::string_view text, Reference& out);
    static bool Resolve(const Uri& base, std::string_view text, Uri& out);

    std::string scheme;
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;
    bool hasAuthority = false;
    bool hasQuery = false;
    bool hasFragment = false;
};

} // namespace engine
