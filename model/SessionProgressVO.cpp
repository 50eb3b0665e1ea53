/*
 * Stores the header's progress texts and picks the cell that fits a session type. Each setter
 * returns the cell, so calls can be chained.
 */
#include "model/SessionProgressVO.h"

namespace Korvane {

SessionProgressVO& SessionProgressVO::SetDescription(std::string value) {
    Change(_description, std::move(value), OnDescriptionChanged);
    return *this;
}

SessionProgressVO& SessionProgressVO::SetValue(std::string value) {
    Change(_value, std::move(value), OnValueChanged);
    return *this;
}

SessionProgressVO& SessionProgressVO::SetDanger(bool value) {
    // The flag has no event of its own, so the unchanged text is sent again to make listeners look
    // at the flag.
    if (Change(_isInDanger, value)) OnValueChanged.Invoke(_value);
    return *this;
}

RaceSessionProgressVO& RaceSessionProgressVO::SetRemaining(std::string remainingDisplay) {
    Change(_remainingTime, std::move(remainingDisplay));
    return *this;
}

std::shared_ptr<SessionProgressVO>
SessionProgressFactory::GetProgressForSession(SessionType sessionType,
                                              std::shared_ptr<SessionProgressVO> progress) {
    // A cell of another kind is dropped, not converted: a practice cell asked for Race yields a
    // race cell without the old texts.
    if (progress && progress->IsCorrect(sessionType)) return progress;
    return Build(sessionType);
}

std::shared_ptr<SessionProgressVO> SessionProgressFactory::Build(SessionType sessionType) {
    switch (sessionType) {
    case SessionType::Practice:
        return PracticeSessionProgressVO::InstanceOf();
    case SessionType::Qualifying:
        return QualifyingSessionProgressVO::InstanceOf();
    case SessionType::Race:
        return RaceSessionProgressVO::InstanceOf();
    // A type with no cell gives null, so callers must test the result.
    default:
        return nullptr;
    }
}

} // namespace Korvane
