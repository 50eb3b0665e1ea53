// Base64 text read as bytes on demand, one group of four characters at a time; the standard and the
// URL-safe alphabets alike. Decoding stops at the first group that is not base64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace StreamLibrary {

// What a read-only, forward-only stream answers to seeking, writing and flushing.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError()
        : std::logic_error("not implemented") {}
};

class Base64String {
public:
    static constexpr int Padding = 64; // CharValue of "="
    static constexpr int Invalid = -1;

    explicit Base64String(std::string_view text) noexcept
        : _text(text) {}

    std::string_view Text() const noexcept { return _text; }

    // (characters x 3) / 4, less one when the text ends in "=", less two when it ends in "==".
    std::size_t Length() const noexcept;

    // Decodes the group of four characters at offset into out; the number of bytes it yields (1 to
    // 3), or 0 when the data ends there (fewer than four characters left, or not a group).
    std::size_t DecodeGroup(std::size_t offset, std::uint8_t* out) const noexcept;

    // 0-63 for an alphabet character, Padding for "=", else Invalid.
    static int CharValue(char c) noexcept;

private:
    std::string_view _text;
};

// A read-only, forward-only byte stream over base64 text; the text must outlive the stream.
class Base64StringStream {
public:
    explicit Base64StringStream(std::string_view text) noexcept
        : _source(text) {}

    bool CanRead() const noexcept { return true; }
    bool CanSeek() const noexcept { return false; }
    bool CanWrite() const noexcept { return false; }
    std::int64_t Length() const noexcept { return static_cast<std::int64_t>(_source.Length()); }
    std::int64_t Position() const noexcept { return _position; }

    // Fills up to buffer.size() bytes; how many it gave, 0 at the end of the data.
    std::size_t Read(std::span<std::uint8_t> buffer) noexcept;

    [[noreturn]] void SetPosition(std::int64_t position);
    [[noreturn]] void Seek(std::int64_t offset, int origin);
    [[noreturn]] void SetLength(std::int64_t length);
    [[noreturn]] void Write(std::span<const std::uint8_t> bytes);
    [[noreturn]] void Flush();

private:
    Base64String _source;
    std::size_t _offset = 0; // character offset of the next group
    std::uint8_t _pending[3] = {};
    std::uint8_t _pendingBegin = 0;
    std::uint8_t _pendingEnd = 0;
    bool _ended = false;
    std::int64_t _position = 0;
};

} // namespace StreamLibrary
