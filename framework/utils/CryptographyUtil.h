// Stable identifiers from texts: the MD5 digest of their UTF-8 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quillory::Velloch::Util {

class CryptographyUtil {
public:
    using Digest = std::array<std::uint8_t, 16>;

    // The MD5 digest of the text (our strings already hold UTF-8).
    static Digest GetMD5Hash(std::string_view key);

    // The digest as 32 upper-case hexadecimal digits, two per byte in byte order.
    static std::string GetHashString(std::string_view key);

    // GetHashString of the parameters' short type names joined without separators.
    static std::string GetParametersHash(std::span<const std::string_view> parameterTypeNames);
};

} // namespace Quillory::Velloch::Util
