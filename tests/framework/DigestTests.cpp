/*
 * Checks the MD5 helpers against known digests and the log helper against captured lines. The
 * digest tests call static functions and need no setup, while the log test runs on a fixture that
 * collects each line with its type, so both the text and the order of the calls can be compared.
 */
#include "UtilsLogCapture.h"
#include "framework/Framework.h"
#include "framework/utils/CryptographyUtil.h"
#include "framework/utils/LogUtil.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Velloch::Util::CryptographyUtil;
using Velloch::Util::LogUtil;

namespace {

struct DigestCase {
    const char* text;
    const char* hash;
};

// Known MD5 values; the last text carries characters outside ASCII, hashed as UTF-8.
const DigestCase digestCases[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
    {"Grand Prix caf\xC3\xA9 \xE2\x80\x93 2023", "D78E785C23393E3BDD3EBCAD1CA9FF59"},
};

} // namespace

TEST(DigestTests, HashStringIsUpperCaseHexOfUtf8Md5) {
    for (const auto& c : digestCases) {
        std::string hash = CryptographyUtil::GetHashString(c.text);
        EXPECT_EQ(hash, c.hash) << c.text;
        // Sixteen digest bytes at two hex digits each give 32 characters; a dropped leading zero
        // would shorten the text.
        ASSERT_EQ(hash.size(), 32u);
        EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
}

TEST(DigestTests, Md5HashIsSixteenBytesInDigestOrder) {
    auto digest = CryptographyUtil::GetMD5Hash("");
    // Looking at both ends catches a digest whose bytes come out reversed.
    EXPECT_EQ(digest.front(), 0xD4);
    EXPECT_EQ(digest.back(), 0x7E);
}

TEST(DigestTests, ParametersHashJoinsTypeNamesInOrder) {
    std::vector<std::string_view> names{"String", "Int32"};
    // The names are joined without a separator, so "String" and "Int32" hash as "StringInt32", and
    // swapping them would give another hash.
    EXPECT_EQ(CryptographyUtil::GetParametersHash(names), CryptographyUtil::GetHashString("StringInt32"));
}

namespace digest_tests {

// Being polymorphic lets the log helper find the run-time type behind a base reference or pointer.
// The namespace is a named one because it is part of the expected log text.
struct Probe {
    virtual ~Probe() = default;
};
struct DerivedProbe : Probe {};

} // namespace digest_tests

using LogUtilTests = UtilsLogCapture;

TEST_F(LogUtilTests, LinesArePlainAndNameRunTimeTypes) {
    digest_tests::DerivedProbe instance;
    const digest_tests::Probe& asBase = instance;
    // With no arguments given, the braces are ordinary text and must come through unchanged.
    LogUtil::Log("raw {0} text");
    LogUtil::LogCustomEvent(asBase, "Execute");
    LogUtil::LogCustomEvent(&asBase, "Send", digest_tests::Probe{});
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].text, "raw {0} text");
    EXPECT_EQ(log.lines[1].text, "[Execute] digest_tests.DerivedProbe");
    EXPECT_EQ(log.lines[2].text, "[Send] digest_tests.DerivedProbe -> digest_tests.Probe");
    for (const auto& line : log.lines)
        EXPECT_EQ(line.type, engine::LogType::Log);
    EXPECT_EQ(LogUtil::Tint("done", "yellow"), "<color=yellow>done</color>");
}
