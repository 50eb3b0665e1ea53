/*
 * Converts text to and from bytes and in-memory streams, checking UTF-8 only on the way in from
 * bytes. Stream reading gathers raw bytes first and hands them to the byte decoder, which asks
 * SequenceLength at each position whether to copy a sequence or substitute a replacement
 * character. Text turned into bytes or a stream is copied unchecked.
 */
#include "framework/utils/StringUtils.h"

#include <stdexcept>

namespace Quillory::Common::Util {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 when it is malformed.
std::size_t SequenceLength(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint8_t lead = bytes[at];
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so neither
    // counts as a lead byte.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // The bounds check must precede the loop, which reads up to length - 1 bytes past the lead.
    if (length == 0 || at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(bytes[at + i])) return 0;
    std::uint8_t second = bytes[at + 1];
    if (lead == 0xE0 && second < 0xA0) return 0; // overlong
    if (lead == 0xED && second > 0x9F) return 0; // surrogate
    if (lead == 0xF0 && second < 0x90) return 0; // overlong
    if (lead == 0xF4 && second > 0x8F) return 0; // beyond U+10FFFF
    return length;
}

} // namespace

std::vector<std::uint8_t> StringUtils::GetUTF8ByteArrayFromString(std::string_view raw) {
    return std::vector<std::uint8_t>(raw.begin(), raw.end());
}

std::string StringUtils::GetStringFromByteArray(std::span<const std::uint8_t> byteArray) {
    std::string text;
    text.reserve(byteArray.size());
    for (std::size_t at = 0; at < byteArray.size();) {
        std::size_t length = SequenceLength(byteArray, at);
        if (length == 0) {
            text += ReplacementCharacter;
            // Skips one byte only, so valid text right after a bad lead survives: E2 82 41 gives
            // two replacement characters, then "A".
            ++at;
            continue;
        }
        text.append(reinterpret_cast<const char*>(byteArray.data() + at), length);
        at += length;
    }
    return text;
}

std::unique_ptr<std::istringstream> StringUtils::ConvertDataStringToStream(std::string_view raw) {
    return std::make_unique<std::istringstream>(std::string(raw));
}

std::string StringUtils::ConvertStreamToDataString(std::istream& stream) {
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    // A short last read sets the fail state yet still delivers bytes, so gcount keeps them: 5000
    // bytes arrive as 4096, then 904.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (stream.bad()) throw std::runtime_error("stream read failed");
    // Decoding waits for all the bytes because a character may straddle two chunks.
    return GetStringFromByteArray(bytes);
}

} // namespace Quillory::Common::Util
