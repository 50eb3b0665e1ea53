/*
 * Converts between bytes and padded base64, four letters for three bytes. The decoder accepts only
 * text that the encoder would reproduce letter for letter, so a caller can drop the text and
 * rebuild it later.
 */
#include "feed/handler/CompressedText.h"

#include <array>
#include <cstdint>

namespace FeedHandler {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time; characters outside it, "=" included, map to -1.
constexpr std::array<int8_t, 256> BuildValues() {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return values;
}

constexpr std::array<int8_t, 256> Values = BuildValues();

int ValueOf(char c) {
    return Values[static_cast<unsigned char>(c)];
}

} // namespace

// The contents of bytes are meaningful only when this returns true, as a failure midway leaves a
// partly filled buffer.
bool DecodeCanonicalBase64(std::string_view base64, std::string& bytes) {
    bytes.clear();
    if (base64.empty() || base64.size() % 4 != 0) return false;
    std::size_t padding = base64.ends_with("==") ? 2 : base64.ends_with("=") ? 1 : 0;
    std::size_t full = base64.size() - (padding ? 4 : 0);
    // Room for the unpadded maximum; the final resize trims the one or two bytes that padding
    // stands for.
    bytes.resize(base64.size() / 4 * 3);
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());
    std::size_t written = 0;
    for (std::size_t i = 0; i < full; i += 4) {
        int a = ValueOf(base64[i]), b = ValueOf(base64[i + 1]), c = ValueOf(base64[i + 2]),
            d = ValueOf(base64[i + 3]);
        // A -1 makes the combined value negative, so one test covers four letters and also catches
        // "=" before the end.
        if ((a | b | c | d) < 0) return false;
        uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        out[written++] = uint8_t(bits >> 16);
        out[written++] = uint8_t(bits >> 8);
        out[written++] = uint8_t(bits);
    }
    if (padding) {
        std::string_view last = base64.substr(full);
        int a = ValueOf(last[0]), b = ValueOf(last[1]), c = padding == 1 ? ValueOf(last[2]) : 0;
        if ((a | b | c) < 0) return false;
        // "TQ==" gives 19 and 16, whose top eight bits are 77, "M", with the rest zero. "TR=="
        // would give the same byte but leaves a spare bit set, so it is refused.
        uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6;
        // Spare bits must be zero, or the text would not be the encoding of its bytes.
        if ((padding == 2 ? bits & 0xFFFF : bits & 0xFF) != 0) return false;
        out[written++] = uint8_t(bits >> 16);
        if (padding == 1) out[written++] = uint8_t(bits >> 8);
    }
    bytes.resize(written);
    return true;
}

void AppendBase64(std::string& out, std::string_view bytes) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap around for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t bits = uint32_t(in[i]) << 16 | uint32_t(in[i + 1]) << 8 | in[i + 2];
        out += Alphabet[bits >> 18 & 63];
        out += Alphabet[bits >> 12 & 63];
        out += Alphabet[bits >> 6 & 63];
        out += Alphabet[bits & 63];
    }
    // One byte left yields two letters and "==", two bytes yield three letters and "="; empty
    // input appends nothing.
    if (std::size_t rest = bytes.size() - i) {
        uint32_t bits = uint32_t(in[i]) << 16 | (rest == 2 ? uint32_t(in[i + 1]) << 8 : 0);
        out += Alphabet[bits >> 18 & 63];
        out += Alphabet[bits >> 12 & 63];
        out += rest == 2 ? Alphabet[bits >> 6 & 63] : '=';
        out += '=';
    }
}

} // namespace FeedHandler
