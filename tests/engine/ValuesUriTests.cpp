/*
 * Checks engine::Uri, which resolves references against a base, splits an address into parts and
 * converts to and from local file paths. The first test is a table run through the two-argument
 * constructor and compared by AbsoluteUri. The others read single parts from constructed addresses
 * and send malformed text through both TryCreate and the throwing constructor. The tests share no
 * state, so they can run in any order.
 */
#include "engine/core/Uri.h"

#include <gtest/gtest.h>

namespace {

using engine::Uri;

TEST(ValuesUri, ResolvesRelativeReferencesAsRfc3986) {
    const Uri base("http://a/b/c/d;p?q");
    struct Case {
        const char* reference;
        const char* expected;
    };
    // The normal and abnormal examples of RFC 3986 section 5.4.
    const Case cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g/"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {";x", "http://a/b/c/;x"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Uri(base, c.reference).AbsoluteUri()) << c.reference;
}

TEST(ValuesUri, ParsesPartsAndDetectsFailures) {
    Uri uri("HTTPS://User@Example.COM:8443/Season/2023/Index.json?v=1#top");
    EXPECT_EQ("https", uri.Scheme());
    EXPECT_EQ("example.com", uri.Host());
    EXPECT_EQ(8443, uri.Port());
    EXPECT_EQ("/Season/2023/Index.json", uri.AbsolutePath());
    EXPECT_EQ("?v=1", uri.Query());
    EXPECT_EQ("#top", uri.Fragment());
    // A port that isn't written reads as -1, even though http has a well-known default.
    EXPECT_EQ(-1, Uri("http://example.com").Port());
    EXPECT_EQ("http://example.com/", Uri("http://example.com").AbsoluteUri());
    EXPECT_EQ("http://h/a%20b", Uri("http://h/a b").AbsoluteUri());
    const char* bad[] = {"",           "no scheme",          "relative/path",
                         "http://",    "http://host:99999/", "http://ho st/",
                         "1http://x/", "http://h/\x01",      "http://[::1/"};
    // Both ways of creating a Uri have to refuse the same text: TryCreate by a false result, the
    // constructor by throwing.
    for (const char* text : bad) {
        EXPECT_FALSE(Uri::TryCreate(text)) << text;
        EXPECT_THROW(Uri{text}, engine::UriFormatException) << text;
    }
    EXPECT_TRUE(Uri::IsWellFormedAbsolute("http://[::1]:80/x"));
}

TEST(ValuesUri, FileUrisOfLocalPaths) {
    Uri file = Uri::FromFilePath("/data/stream assets/a#b.json");
    EXPECT_EQ("file:///data/stream%20assets/a%23b.json", file.AbsoluteUri());
    EXPECT_TRUE(file.IsFile());
    EXPECT_EQ("/data/stream assets/a#b.json", file.LocalPath());
    EXPECT_EQ("/x/y", Uri::FromFilePath("/x/./z/../y").LocalPath());
    EXPECT_EQ('/', Uri::FromFilePath("relative.txt").LocalPath()[0]);
    // Resolving starts from the file's directory, /data/stream assets/, so ".." leads to /data/.
    EXPECT_EQ("file:///data/other.json", Uri(file, "../other.json").AbsoluteUri());
}

} // namespace
