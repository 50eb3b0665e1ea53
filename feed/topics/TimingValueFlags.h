// Flag set the feed attaches to timing values (segments, stint laps).
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

// Packs several marks of one timing value into an integer, one bit per member, with operators that
// return the enumeration type so that callers need no casts. Members combine: InPit with
// OverallFastest is 16 + 2 = 18, a valid value that no enumerator has. HasFlag is therefore the
// test for a single mark, as == fails once another bit is set.
enum class TimingValueFlags : int32_t {
    None = 0,
    PersonalFastest = 1,
    OverallFastest = 2,
    Stopped = 4,
    Retired = 8,
    InPit = 16,
    OutPit = 32,
    ShowPosition = 64,
    KnockOut = 128,
    Cutoff = 256,
    OutLap = 512,
    ChequeredFlag = 1024,
    Calculated = 2048,
};
BOOST_DESCRIBE_ENUM(TimingValueFlags, None, PersonalFastest, OverallFastest, Stopped, Retired, InPit, OutPit,
                    ShowPosition, KnockOut, Cutoff, OutLap, ChequeredFlag, Calculated)

constexpr TimingValueFlags operator|(TimingValueFlags a, TimingValueFlags b) noexcept {
    return static_cast<TimingValueFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr TimingValueFlags operator&(TimingValueFlags a, TimingValueFlags b) noexcept {
    return static_cast<TimingValueFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Also sets the bits no member uses, which suits masking: 18 & ~InPit gives 2.
constexpr TimingValueFlags operator~(TimingValueFlags a) noexcept {
    return static_cast<TimingValueFlags>(~static_cast<int32_t>(a));
}
constexpr TimingValueFlags& operator|=(TimingValueFlags& a, TimingValueFlags b) noexcept {
    return a = a | b;
}
constexpr TimingValueFlags& operator&=(TimingValueFlags& a, TimingValueFlags b) noexcept {
    return a = a & b;
}

// True when every bit of flag is set in flags (None is always contained).
constexpr bool HasFlag(TimingValueFlags flags, TimingValueFlags flag) noexcept {
    // Comparing with flag instead of zero demands every bit of a combined flag: asked for 18, a
    // value of 16 fails.
    return (flags & flag) == flag;
}

} // namespace StreamFeeds
