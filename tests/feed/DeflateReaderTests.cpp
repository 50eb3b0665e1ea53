/*
 * Inflates compressed frames, given either as quoted base64 text or as raw DEFLATE bytes, and
 * checks the text, the size limit and the errors. Frame makes the quoted form from JSON and Bytes
 * turns that into the raw form, so both ways can be compared on the same content. The Expect
 * helpers funnel each failure through ExpectFailure, which wants an InflateError with a given
 * message part. Output goes to a buffer owned by the caller, which several tests reuse between
 * frames.
 */
#include "feed/DeflateTestSupport.h"
#include "feed/handler/CompressedText.h"
#include "feed/library/DeflateReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <simdjson.h>
#include <string>

using StreamLibrary::DecodeCompressedBytes;
using StreamLibrary::DecodeCompressedFrame;
using StreamLibrary::DeflateReader;
using StreamLibrary::InflateError;

namespace {

std::string Frame(std::string_view json) {
    return DeflateTestSupport::CompressedFrame(json);
}

// Each block takes roughly 100 characters, so 5000 of them come to about half a megabyte, well
// beyond the 100000 byte buffer used below.
std::string Positions(int blocks) {
    std::string json = R"({"Position":[)";
    for (int i = 0; i < blocks; ++i) {
        if (i) json += ',';
        json += R"({"Timestamp":"2023-07-09T14:03:12.345Z","Entries":{"1":{"Status":"OnTrack","X":)" +
                std::to_string(i) + R"(,"Y":-1200,"Z":0}}})";
    }
    return json + "]}";
}

// The buffer starts with old content, as a reused one would. Only InflateError is caught, so an
// exception of another type still fails the test.
template <class Decode> void ExpectFailure(Decode decode, const char* messagePart) {
    std::string buffer = "old";
    try {
        decode(buffer);
        FAIL() << "no error";
    } catch (const InflateError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(messagePart));
    }
}

void ExpectFails(std::string_view frame, const char* messagePart,
                 std::size_t maxOutput = DeflateReader::DefaultMaxOutput) {
    ExpectFailure([&](std::string& buffer) { DecodeCompressedFrame(frame, buffer, maxOutput); }, messagePart);
}

// The raw DEFLATE bytes of a stored frame, as the store keeps a frame whose base64 is canonical.
std::string Bytes(std::string_view frame) {
    // The quotes at both ends are cut off before decoding, so the frame has to be at least two
    // characters long.
    std::string bytes;
    EXPECT_TRUE(FeedHandler::DecodeCanonicalBase64(frame.substr(1, frame.size() - 2), bytes));
    return bytes;
}

void ExpectBytesFail(std::string_view bytes, const char* messagePart,
                     std::size_t maxOutput = DeflateReader::DefaultMaxOutput) {
    ExpectFailure([&](std::string& buffer) { DecodeCompressedBytes(bytes, buffer, maxOutput); }, messagePart);
}

} // namespace

// Raw bytes are inflated whole, and whatever that refuses takes the streaming way: the same text,
// limits and errors as for the base64 text.
TEST(DeflateReader, RawBytesGiveWhatTheirTextGives) {
    std::string buffer(100000, 'x'); // reused, as a thread's buffer is: larger than most frames here
    for (const std::string& json :
         {std::string(R"({"a":1})"), std::string("\xEF\xBB\xBF{\"a\":1}"), Positions(3), Positions(5000)}) {
        const std::string frame = Frame(json);
        std::string expectedBuffer;
        const std::string expected(DecodeCompressedFrame(frame, expectedBuffer));
        // The raw bytes are a temporary that is gone after this statement, so the returned view
        // must not point into them.
        std::string_view text = DecodeCompressedBytes(Bytes(frame), buffer);
        EXPECT_EQ(text, expected);
        // simdjson may read up to SIMDJSON_PADDING bytes past the end of its input, so the buffer
        // needs that much spare capacity for parsing in place.
        EXPECT_GE(buffer.capacity() - buffer.size(), simdjson::SIMDJSON_PADDING);
    }
    const std::string json = Positions(50);
    const std::string bytes = Bytes(Frame(json));
    // The limit is inclusive: a text of exactly json.size() bytes passes and a limit one byte
    // lower fails.
    EXPECT_EQ(DecodeCompressedBytes(bytes, buffer, json.size()), json);
    ExpectBytesFail(bytes, "inflates to more than", json.size() - 1);
    ExpectBytesFail(Bytes(Frame(std::string(DeflateReader::DefaultMaxOutput + 10, ' '))),
                    "inflates to more than 67108864 bytes");
    std::string corrupt = bytes;
    // The first byte becomes 0xFF, whose low three bits announce a final block of the reserved
    // type 3, so inflating fails at the block header.
    for (std::size_t i = 0; i < 8; ++i)
        corrupt[i] = static_cast<char>(0xFF - i);
    ExpectBytesFail(bytes.substr(0, bytes.size() / 2), "ends early");
    ExpectBytesFail(corrupt, "corrupt compressed frame");
    ExpectBytesFail("", "ends early");
}

TEST(DeflateReader, RoundTripsAFrameDeflatedByZlib) {
    std::string buffer;
    for (const std::string& json : {std::string(R"({"a":1})"), Positions(3), Positions(5000)}) {
        std::string_view text = DecodeCompressedFrame(Frame(json), buffer);
        EXPECT_EQ(text, json);
        EXPECT_GE(buffer.capacity() - buffer.size(), simdjson::SIMDJSON_PADDING);
    }
}

TEST(DeflateReader, DropsALeadingByteOrderMark) {
    std::string buffer;
    EXPECT_EQ(DecodeCompressedFrame(Frame("\xEF\xBB\xBF{\"a\":1}"), buffer), R"({"a":1})");
    // The mark has to be gone from the buffer itself, not just skipped by the returned view.
    EXPECT_EQ(buffer, R"({"a":1})");
}

TEST(DeflateReader, OutputExactlyAtTheLimitIsAcceptedAndOneByteMoreIsNot) {
    std::string json = Positions(50);
    std::string buffer;
    EXPECT_EQ(DecodeCompressedFrame(Frame(json), buffer, json.size()), json);
    ExpectFails(Frame(json), "inflates to more than", json.size() - 1);
}

TEST(DeflateReader, AFrameOverTheDefaultLimitFails) {
    std::string zeros(DeflateReader::DefaultMaxOutput + 10, ' ');
    ExpectFails(Frame(zeros), "inflates to more than 67108864 bytes");
}

TEST(DeflateReader, BadFramesFailWithAClearError) {
    std::string good = Frame(Positions(20));
    std::string truncated = good.substr(0, good.size() / 2) + '"';
    std::string corrupt = good;
    for (std::size_t i = 1; i < 9; ++i)
        corrupt[i] = 'A' + static_cast<char>(i);
    ExpectFails(truncated, "ends early");
    ExpectFails(corrupt, "corrupt compressed frame");
    // Base64 decoding stops at the invalid first character and yields no bytes, so this fails in
    // the same way as the empty text below.
    ExpectFails("\"*not base64\"", "ends early");
    ExpectFails("\"\"", "ends early");
    ExpectFails("QUJD", "not a quoted text");
    // A single quote must not count as both the opening and the closing one.
    ExpectFails("\"", "not a quoted text");
}

TEST(DeflateReader, AReaderIsReusableAfterAFailure) {
    DeflateReader reader(1 << 20);
    std::string buffer;
    // This text decodes to bytes of 0xFF, again an invalid block type. The reader has to drop that
    // failed state before the next call.
    EXPECT_THROW(reader.Inflate("////////", buffer), InflateError);
    std::string frame = Frame(R"({"b":2})");
    // Inflate takes the base64 without its quotes, unlike DecodeCompressedFrame.
    EXPECT_EQ(reader.Inflate(std::string_view(frame).substr(1, frame.size() - 2), buffer), R"({"b":2})");
}
