/*
 * Decodes base64 text through Base64StringStream and checks the bytes, the reported length and the
 * operations the stream refuses. Each table row is read to the end with several buffer sizes by
 * ReadAll, then compared with the length of a new stream. Length follows from the text alone, so
 * it can be larger than the number of bytes that Read delivers.
 */
#include "feed/library/Base64String.h"

#include <gtest/gtest.h>
#include <vector>

using StreamLibrary::Base64String;
using StreamLibrary::Base64StringStream;
using StreamLibrary::NotImplementedError;

namespace {

// Reads until Read returns zero, copying only the n bytes delivered each time because the rest of
// the buffer may be left from an earlier read. Position has to equal the decoded bytes so far, not
// the characters consumed.
std::vector<std::uint8_t> ReadAll(std::string_view text, std::size_t chunk) {
    Base64StringStream stream(text);
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> buffer(chunk);
    while (std::size_t n = stream.Read(buffer)) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
    }
    return bytes;
}

} // namespace

struct DecodeCase {
    const char* text;
    std::vector<std::uint8_t> bytes;
    // The rows fit three quarters of the character count, rounded down, less the padding at the
    // end. "QUJDRA" has 6 characters, so 4.5 becomes 4 although 3 bytes decode; "QQ==QUI=" gives 6
    // - 1 = 5, the inner padding not being subtracted.
    std::int64_t length;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. It makes failures show the text of the row.
void PrintTo(const DecodeCase& decodeCase, std::ostream* out) {
    *out << '"' << decodeCase.text << '"';
}

class Base64Decodes : public testing::TestWithParam<DecodeCase> {};

TEST_P(Base64Decodes, TheBytesAndTheLengthRule) {
    // Four characters decode to three bytes, so buffers of 1 and 2 split a group across reads, and
    // 4 ends inside the second one.
    for (std::size_t chunk : {1u, 2u, 3u, 4u, 64u})
        EXPECT_EQ(ReadAll(GetParam().text, chunk), GetParam().bytes) << chunk;
    EXPECT_EQ(Base64StringStream(GetParam().text).Length(), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Base64Decodes,
    testing::Values(DecodeCase{"QQ==", {0x41}, 1}, DecodeCase{"QUI=", {0x41, 0x42}, 2},
                    DecodeCase{"QUJD", {0x41, 0x42, 0x43}, 3},
                    DecodeCase{"QUJ", {}, 2},                      // a short tail is not decoded
                    DecodeCase{"QUJDRA", {0x41, 0x42, 0x43}, 4},   // nor is one after a group
                    DecodeCase{"+/+/", {0xFB, 0xFF, 0xBF}, 3},     // standard alphabet
                    DecodeCase{"-_-_", {0xFB, 0xFF, 0xBF}, 3},     // URL-safe alphabet
                    DecodeCase{"QQ==QUI=", {0x41, 0x41, 0x42}, 5}, // groups after padding go on
                    DecodeCase{"QUJD*UJD", {0x41, 0x42, 0x43}, 6}, // invalid first character ends it
                    DecodeCase{"QUJDQ=JD", {0x41, 0x42, 0x43}, 6}, // padding as second character ends it
                    DecodeCase{"QUJDQUJ!", {0x41, 0x42, 0x43}, 6}, // invalid fourth character ends it
                    DecodeCase{"QUJDQU!D", {0x41, 0x42, 0x43}, 6}, // so does an invalid third
                    DecodeCase{"", {}, 0}));

TEST(Base64StringStream, UnsupportedOperationsFailWithNotImplemented) {
    Base64StringStream stream("QUJD");
    EXPECT_FALSE(stream.CanSeek());
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_TRUE(stream.CanRead());
    std::uint8_t byte = 0;
    EXPECT_THROW(stream.Seek(0, 0), NotImplementedError);
    EXPECT_THROW(stream.SetPosition(1), NotImplementedError);
    EXPECT_THROW(stream.SetLength(1), NotImplementedError);
    EXPECT_THROW(stream.Write({&byte, 1}), NotImplementedError);
    // Caught by hand because EXPECT_THROW checks the type but not the message.
    try {
        stream.Flush();
        FAIL();
    } catch (const NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "not implemented");
    }
}

TEST(Base64StringStream, ReadAtTheEndGivesZero) {
    Base64StringStream stream("QUJD");
    std::uint8_t buffer[8];
    EXPECT_EQ(stream.Read(buffer), 3u);
    EXPECT_EQ(stream.Read(buffer), 0u);
    EXPECT_EQ(stream.Position(), 3);
}
