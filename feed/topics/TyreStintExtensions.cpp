/*
 * Turns tyre stint data into lap texts, a used flag and a record status. Lap numbers pass through
 * NumberText, which serves small values from a shared table, and an absent count becomes an empty
 * text, so "0" and unknown stay distinct.
 */
#include "feed/topics/TyreStintExtensions.h"

#include <array>
#include <cstdint>
#include <optional>

namespace StreamFeeds {

namespace {

// Lap counts are almost always below 100: their texts are made once.
const std::array<std::string, 100>& SmallNumberTexts() {
    // Built on the first call; the language makes this initialisation thread-safe, and later calls
    // only read.
    static const std::array<std::string, 100> texts = [] {
        std::array<std::string, 100> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::to_string(i);
        return made;
    }();
    return texts;
}

std::string NumberText(int64_t number) {
    // The upper bound must match the table size. Negative numbers skip the table, since the cast
    // would turn them into huge indexes.
    if (number >= 0 && number < 100) return SmallNumberTexts()[static_cast<std::size_t>(number)];
    return std::to_string(number);
}

std::string OptionalText(const std::optional<int32_t>& number) {
    return number ? NumberText(*number) : std::string();
}

} // namespace

bool TyreStintExtensions::IsUsed(const TyreStint* stint) {
    // An unknown StartLaps counts as not used, and New is not consulted.
    return stint && stint->StartLaps && *stint->StartLaps != 0;
}

std::string TyreStintExtensions::GetLapsInStint(const TyreStint* stint) {
    // With TotalLaps 18 and StartLaps 3 the text is "15"; a StartLaps above TotalLaps gives a
    // negative text.
    if (!stint || !stint->TotalLaps || !stint->StartLaps) return {};
    // 64-bit so that extreme feed values cannot overflow.
    return NumberText(static_cast<int64_t>(*stint->TotalLaps) - *stint->StartLaps);
}

std::string TyreStintExtensions::GetStartLaps(const TyreStint* stint) {
    return stint ? OptionalText(stint->StartLaps) : std::string();
}

std::string TyreStintExtensions::GetTotalLaps(const TyreStint* stint) {
    return stint ? OptionalText(stint->TotalLaps) : std::string();
}

RecordStatus TyreStintExtensions::GetRecordStatus(const TimingAppLine::TyreStint* stint) {
    if (!stint) return RecordStatus::None;
    if (HasFlag(stint->LapFlags, TimingValueFlags::OverallFastest)) return RecordStatus::OverallBest;
    if (HasFlag(stint->LapFlags, TimingValueFlags::PersonalFastest)) return RecordStatus::PersonalBest;
    return RecordStatus::None;
}

} // namespace StreamFeeds
