// The session's headline figure for the header: remaining time in practice and qualifying, the lap
// count in a race, with a description and a danger flag. One cell lives in the session model and is
// replaced only when the session type changes.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/SessionType.h"
#include "framework/values/ValueObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane {

using StreamFeeds::SessionType;

enum class SessionProgressState : int32_t { Default = 0, InDanger = 1 };

class SessionProgressVO : public Quillory::Common::Model::VO::ValueObject {
public:
    const std::string& Description() const { return _description; }
    const std::string& Value() const { return _value; }
    bool IsInDanger() const { return _isInDanger; }

    SessionProgressVO& SetDescription(std::string value);
    SessionProgressVO& SetValue(std::string value);
    // A change raises OnValueChanged with the stored value, so the value's listeners redraw the look.
    SessionProgressVO& SetDanger(bool value);

    // Whether this cell is the kind used for that session type.
    virtual bool IsCorrect(SessionType sessionType) const = 0;

    static SessionProgressState GetState(const SessionProgressVO* vo) {
        return vo && vo->IsInDanger() ? SessionProgressState::InDanger : SessionProgressState::Default;
    }

    engine::Event<std::string> OnDescriptionChanged;
    engine::Event<std::string> OnValueChanged;

private:
    std::string _description;
    std::string _value;
    bool _isInDanger = false;
};

class TimedSessionProgressVO : public SessionProgressVO {};

class PracticeSessionProgressVO
    : public Quillory::Common::Model::VO::ValueObjectOf<PracticeSessionProgressVO, TimedSessionProgressVO> {
public:
    bool IsCorrect(SessionType sessionType) const override { return sessionType == SessionType::Practice; }
};

class QualifyingSessionProgressVO
    : public Quillory::Common::Model::VO::ValueObjectOf<QualifyingSessionProgressVO, TimedSessionProgressVO> {
public:
    bool IsCorrect(SessionType sessionType) const override { return sessionType == SessionType::Qualifying; }
};

class RaceSessionProgressVO
    : public Quillory::Common::Model::VO::ValueObjectOf<RaceSessionProgressVO, SessionProgressVO> {
public:
    bool IsCorrect(SessionType sessionType) const override { return sessionType == SessionType::Race; }

    const std::string& RemainingTime() const { return _remainingTime; }
    // Stores without an event.
    RaceSessionProgressVO& SetRemaining(std::string remainingDisplay);

private:
    std::string _remainingTime;
};

class SessionProgressFactory {
public:
    // progress when it is the kind for the session type, else a new cell of that kind (none for None).
    static std::shared_ptr<SessionProgressVO>
    GetProgressForSession(SessionType sessionType, std::shared_ptr<SessionProgressVO> progress);

private:
    static std::shared_ptr<SessionProgressVO> Build(SessionType sessionType);
};

} // namespace Korvane
