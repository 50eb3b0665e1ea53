/*
 * Derives the states of stint cells and fills a row of the tyre history from one feed stint. Fill
 * writes text and state into five cells that already exist, asking the GetState functions and
 * TyreStintExtensions for the values. Equals then compares two rows cell by cell, so rows with
 * different cell objects can still be equal.
 */
#include "model/cells/StintVO.h"

#include "feed/topics/TyreStintExtensions.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

std::string_view StintVO::GetState(const TyreStint* dto, const DriverLine* dtoDriverLine) {
    if (cell_detail::KnockedOut(dtoDriverLine)) return TyreState::KnockedOut;
    if (!dto) return TyreState::Hidden;
    // Only the Unknown compound gets a look of its own; every other compound gives Default.
    return dto->Compound != TyreState::Unknown ? TyreState::Default : TyreState::Unknown;
}

TimeState StintBestVO::GetState(const DriverLine* dto, const TimingAppLine::TyreStint& tyreStint) {
    if (cell_detail::KnockedOut(dto)) return TimeState::KnockedOut;
    // Flags are tested one by one, overall first: a lap with both flags set is OverallBest.
    if (HasFlag(tyreStint.LapFlags, TimingValueFlags::OverallFastest)) return TimeState::OverallBest;
    if (HasFlag(tyreStint.LapFlags, TimingValueFlags::PersonalFastest)) return TimeState::PersonalBest;
    return TimeState::Default;
}

TyreHistoryStintVO& TyreHistoryStintVO::Fill(const TimingAppLine::TyreStint& stint, const DriverLine* line) {
    const bool knockedOut = cell_detail::KnockedOut(line);
    _tyreStartLaps->SetText(TyreStintExtensions::GetStartLaps(&stint));
    _tyreStartLaps->SetState(TyreStartLapsVO::GetState(&stint));
    _tyreStartLaps->SetKnockedOut(knockedOut);
    _stintTotalLaps->SetText(TyreStintExtensions::GetLapsInStint(&stint));
    _stintTotalLaps->SetState(StintTotalLapsVO::GetState(&stint));
    _stintTotalLaps->SetKnockedOut(knockedOut);
    _tyreCompound->SetCompound(stint.Compound).SetUsed(TyreStintExtensions::IsUsed(&stint));
    // For this cell the state is the compound text itself, not a separate look; being knocked out
    // is passed on its own below.
    _tyreCompound->SetState(stint.Compound);
    _tyreCompound->SetKnockedOut(knockedOut);
    _stintBestTime->SetText(stint.LapTime);
    _stintBestTime->SetState(StintBestVO::GetState(line, stint));
    _tyreAge->SetText(TyreStintExtensions::GetTotalLaps(&stint));
    // Must follow SetText, because the age cell is handed to GetState along with the line.
    _tyreAge->SetState(TyreAgeVO::GetState(_tyreAge.get(), line));
    return *this;
}

namespace {
template <class C> bool SameCell(const std::shared_ptr<C>& a, const std::shared_ptr<C>& b) {
    // Two absent cells are equal, one absent and one present are not; past this line both pointers
    // can be followed.
    if (!a || !b) return !a && !b;
    return a->Equals(*b);
}
} // namespace

bool TyreHistoryStintVO::Equals(const ValueObject& other) const {
    // The cast gives null for any other kind of value object, which makes the result false.
    auto* stint = dynamic_cast<const TyreHistoryStintVO*>(&other);
    return stint && SameCell(_tyreStartLaps, stint->_tyreStartLaps) &&
           SameCell(_stintTotalLaps, stint->_stintTotalLaps) &&
           SameCell(_tyreCompound, stint->_tyreCompound) && SameCell(_stintBestTime, stint->_stintBestTime) &&
           SameCell(_tyreAge, stint->_tyreAge);
}

} // namespace Korvane::Timing
