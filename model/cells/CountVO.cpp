/*
 * Derives what count cells and the position delta show, through static functions that change
 * neither the cell nor the line they are given. A delta is split in two: GetText gives its size
 * and GetState its direction.
 */
#include "model/cells/CountVO.h"

#include <array>
#include <cstdlib>

namespace Korvane::Timing {

using namespace StreamFeeds;

CountState LapCountVO::GetState(const CountVO* lapCount, const DriverLine*) {
    return !lapCount || lapCount->Text().empty() ? CountState::Hidden : CountState::Default;
}

CountState TyreAgeVO::GetState(const CountVO* lapCount, const DriverLine* dto) {
    return LapCountVO::GetState(lapCount, dto);
}

// The dynamic_cast gives null for a cell of another class, which then compares as unequal.
bool TyreAgeVO::Equals(const ValueObject& other) const {
    auto* age = dynamic_cast<const TyreAgeVO*>(&other);
    return age && age->Text() == Text() && age->State() == State();
}

// The order of the tests decides. A fastest or personal best last lap keeps Default even in the
// pit, and the pit tests come before the empty text: a car with no count shows InPit in the pit
// and Hidden on track.
CountState PitStopCountVO::GetState(const CountVO* pitStopCount, const DriverLine* dto) {
    if (!dto) return CountState::Default;
    if (cell_detail::KnockedOut(dto)) return CountState::KnockedOut;
    if (!dto->ShowPosition) return CountState::Default;
    if (dto->LastLapTime && (dto->LastLapTime->OverallFastest || dto->LastLapTime->PersonalFastest))
        return CountState::Default;
    if (dto->InPit) return CountState::InPit;
    if (dto->PitOut) return CountState::Default;
    if (!pitStopCount || pitStopCount->Text().empty()) return CountState::Hidden;
    return CountState::Default;
}

namespace {
// "0" to "29", made once.
const std::array<std::string, 30>& Numbers() {
    static const std::array<std::string, 30> numbers = [] {
        std::array<std::string, 30> texts;
        for (int i = 0; i < 30; ++i)
            texts[static_cast<std::size_t>(i)] = std::to_string(i);
        return texts;
    }();
    return numbers;
}
} // namespace

std::optional<std::string_view> PositionDeltaVO::GetText(std::optional<int> positionDelta) {
    if (!positionDelta) return std::nullopt;
    // Both -3 and 3 give "3", taken from the table; 30 is the first size that needs the buffer.
    const int places = std::abs(*positionDelta);
    if (places < 30) return Numbers()[static_cast<std::size_t>(places)];
    // Outside the table: a per-thread buffer keeps the view alive until the next call.
    thread_local std::string text;
    // Overwrites the text behind a view returned earlier on this thread, so callers that keep one
    // must copy it.
    text = std::to_string(places);
    return text;
}

DeltaState PositionDeltaVO::GetState(std::optional<int> positionDelta) {
    if (!positionDelta) return DeltaState::Unknown;
    if (*positionDelta < 0) return DeltaState::Losing;
    if (*positionDelta == 0) return DeltaState::NoChange;
    return DeltaState::Gaining;
}

} // namespace Korvane::Timing
