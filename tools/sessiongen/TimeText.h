// Time values of the generator and the text forms the feed writes them in.
#pragma once

#include <cstdint>
#include <string>

namespace SessionGen {

// Milliseconds: offsets from the archive's epoch, durations, or (UnixMillis) instants since 1970-01-01 UTC.
using Millis = int64_t;
using UnixMillis = int64_t;

std::string FormatOffset(Millis offset);           // 01:02:03.456, the line prefix of a stream file
std::string FormatClock(Millis duration);          // 01:02:03, a time span without fraction
std::string FormatUtc(UnixMillis instant);         // 2024-05-12T13:00:00.123Z
std::string FormatLocal(UnixMillis instant);       // 2024-05-12T15:00:00, no zone
std::string FormatDate(UnixMillis instant);        // 2024-05-12
std::string FormatCompactDate(UnixMillis instant); // 20240512
std::string FormatCompactTime(UnixMillis instant); // 151234
std::string FormatTimeOfDay(UnixMillis instant);   // 15:12:34
std::string FormatLapTime(Millis duration);        // 1:23.456 or 23.456
std::string FormatGap(Millis duration);            // +1.234 (seconds only, as gaps are shown)

} // namespace SessionGen
