/*
 * Hashes text with OpenSSL's MD5 and spells the digest in hexadecimal; the parameter hash joins
 * its names and takes the same path.
 */
#include "framework/utils/CryptographyUtil.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace Quillory::Velloch::Util {

CryptographyUtil::Digest CryptographyUtil::GetMD5Hash(std::string_view key) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success, and the length has to fill the 16-byte array.
    if (EVP_Digest(key.data(), key.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("MD5 digest failed");
    return digest;
}

std::string CryptographyUtil::GetHashString(std::string_view key) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : GetMD5Hash(key)) {
        // High half first, so 0xA7 gives "A7".
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::string CryptographyUtil::GetParametersHash(std::span<const std::string_view> parameterTypeNames) {
    std::string joined;
    // The order of the names is part of the hashed text.
    for (std::string_view name : parameterTypeNames)
        joined += name;
    return GetHashString(joined);
}

} // namespace Quillory::Velloch::Util
