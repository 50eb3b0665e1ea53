/*
 * Checks that case conversion of UTF-8 text changes letters one for one, so ß, whose usual capital
 * form is two letters, stays as it is.
 */
#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextCase, UpperCasesNonAsciiLettersOneForOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"pérez", "PÉREZ"},
        {"hülkenberg", "HÜLKENBERG"},
        {"łódź", "ŁÓDŹ"},
        {"ørsted", "ØRSTED"},
        {"ığdır", "IĞDIR"},
        {"straße", "STRAßE"},
        {"são paulo", "SÃO PAULO"},
        {"ÿ", "Ÿ"},
        {"αβγ", "ΑΒΓ"},
        {"1:23.456", "1:23.456"},
        {"", ""},
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(ToUpperInvariant(lower), upper) << lower;
    EXPECT_EQ(ToLowerInvariant("PÉREZ"), "pérez");
}

TEST(TextCase, InvalidBytesPassThrough) {
    // 0xFF never occurs in UTF-8 and 0xC3 lacks its second byte. The literal is split because
    // "\xffb" would read b as a hex digit.
    std::string bad = std::string("a\xff") + "b\xc3";
    EXPECT_EQ(ToUpperInvariant(bad), std::string("A\xff") + "B\xc3");
}

} // namespace
} // namespace engine
