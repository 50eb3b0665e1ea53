/*
 * Decodes base64 text four characters at a time into up to three bytes. DecodeGroup looks the
 * characters up in a table built at compile time and returns 0 where the data ends. The stream's
 * Read calls it group after group and keeps in _pending what the caller's buffer has no room for.
 * The stream only goes forward: its seeking and writing methods throw.
 */
#include "feed/library/Base64String.h"

#include <array>
#include <cstring>

namespace StreamLibrary {

namespace {

constexpr std::array<std::int8_t, 256> BuildTable() {
    std::array<std::int8_t, 256> table{};
    // Bytes not assigned below, such as spaces and line breaks, stay Invalid, and a group holding
    // one ends the data.
    for (auto& entry : table)
        entry = Base64String::Invalid;
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = static_cast<std::int8_t>(i);
        table['a' + i] = static_cast<std::int8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        table['0' + i] = static_cast<std::int8_t>(52 + i);
    // The standard and URL-safe alphabets share the table, so either decodes without being told
    // which.
    table['+'] = table['-'] = 62;
    table['/'] = table['_'] = 63;
    table['='] = Base64String::Padding;
    return table;
}

constexpr std::array<std::int8_t, 256> Table = BuildTable();

} // namespace

int Base64String::CharValue(char c) noexcept {
    // char may be signed; without the cast, bytes from 0x80 up could give a negative index.
    return Table[static_cast<unsigned char>(c)];
}

std::size_t Base64String::Length() const noexcept {
    // Worked out from the size and the ending alone, without checking characters: "TWE=" gives 4 *
    // 3 / 4 - 1 = 2.
    std::size_t length = _text.size() * 3 / 4;
    if (_text.ends_with("=="))
        length -= 2;
    else if (_text.ends_with("="))
        length -= 1;
    return length;
}

std::size_t Base64String::DecodeGroup(std::size_t offset, std::uint8_t* out) const noexcept {
    // Testing offset first keeps the subtraction from wrapping around. A tail shorter than four
    // characters is not decoded.
    if (offset > _text.size() || _text.size() - offset < 4) return 0;
    const char* group = _text.data() + offset;
    int a = CharValue(group[0]), b = CharValue(group[1]), c = CharValue(group[2]), d = CharValue(group[3]);
    // A third character that is neither base64 nor padding ends the data too.
    if (a < 0 || a == Padding || b < 0 || b == Padding || c < 0 || d < 0) return 0;
    // The masks keep a padding value out of the neighbouring bits. "TWE=" has 19, 22 and 4, giving
    // bytes 0x4D and 0x61.
    std::uint32_t bits = static_cast<std::uint32_t>(a) << 18 | static_cast<std::uint32_t>(b) << 12 |
                         static_cast<std::uint32_t>(c & 63) << 6 | static_cast<std::uint32_t>(d & 63);
    // All three bytes are written even when padding makes fewer count, so out needs room for
    // three.
    out[0] = static_cast<std::uint8_t>(bits >> 16);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits);
    if (d == Padding) return c == Padding ? 1 : 2;
    return 3;
}

std::size_t Base64StringStream::Read(std::span<std::uint8_t> buffer) noexcept {
    std::size_t given = 0;
    while (given < buffer.size()) {
        if (_pendingBegin < _pendingEnd) {
            std::size_t n = std::min<std::size_t>(_pendingEnd - _pendingBegin, buffer.size() - given);
            std::memcpy(buffer.data() + given, _pending + _pendingBegin, n);
            _pendingBegin = static_cast<std::uint8_t>(_pendingBegin + n);
            given += n;
            continue;
        }
        if (_ended) break;
        // Whole groups go straight into the caller's buffer; a group that does not fit waits.
        std::uint8_t* target = buffer.size() - given >= 3 ? buffer.data() + given : _pending;
        std::size_t decoded = _source.DecodeGroup(_offset, target);
        if (decoded == 0) {
            _ended = true;
            break;
        }
        _offset += 4;
        // The next turn of the loop copies from _pending: with room for 2 bytes, a full group
        // gives 2 now and 1 on the next call.
        if (target == _pending) {
            _pendingBegin = 0;
            _pendingEnd = static_cast<std::uint8_t>(decoded);
        } else {
            given += decoded;
        }
    }
    _position += static_cast<std::int64_t>(given);
    return given;
}

void Base64StringStream::SetPosition(std::int64_t) {
    throw NotImplementedError();
}
void Base64StringStream::Seek(std::int64_t, int) {
    throw NotImplementedError();
}
void Base64StringStream::SetLength(std::int64_t) {
    throw NotImplementedError();
}
void Base64StringStream::Write(std::span<const std::uint8_t>) {
    throw NotImplementedError();
}
void Base64StringStream::Flush() {
    throw NotImplementedError();
}

} // namespace StreamLibrary
