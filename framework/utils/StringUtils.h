// UTF-8 conversions between texts, byte arrays and in-memory streams.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::Common::Util {

class StringUtils {
public:
    // The text's UTF-8 bytes, without a byte-order mark.
    static std::vector<std::uint8_t> GetUTF8ByteArrayFromString(std::string_view raw);

    // The bytes decoded as UTF-8; each malformed sequence becomes U+FFFD.
    static std::string GetStringFromByteArray(std::span<const std::uint8_t> byteArray);

    // A new in-memory stream over the text's UTF-8 bytes, positioned at its start.
    static std::unique_ptr<std::istringstream> ConvertDataStringToStream(std::string_view raw);

    // The bytes from the stream's current position to its end, decoded as UTF-8.
    static std::string ConvertStreamToDataString(std::istream& stream);
};

} // namespace Quillory::Common::Util
