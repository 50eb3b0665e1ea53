// The session's headline figure for the header: remaining time in practice and qualifying, the lap
// count in a race, with a description and a danger flag.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/SessionType.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

// Abstract, since IsCorrect has no body here; a concrete kind is chosen by SessionProgressFactory.
// Each setter raises its event only when cell_detail::Store answers true, and by then the field
// holds the new value, so a listener may read the getters from inside the event.
class SessionProgressVO : public ValueObject {
public:
    engine::Event<const std::string&> OnDescriptionChanged;
    // Also raised, with the current value, when the danger flag changes.
    engine::Event<const std::string&> OnValueChanged;

    const std::string& Description() const { return _description; }
    const std::string& Value() const { return _value; }
    bool IsInDanger() const { return _isInDanger; }

    SessionProgressVO& SetDescription(std::string_view value) {
        if (cell_detail::Store(_description, value)) OnDescriptionChanged.Invoke(_description);
        return *this;
    }
    SessionProgressVO& SetValue(std::string_view value) {
        if (cell_detail::Store(_value, value)) OnValueChanged.Invoke(_value);
        return *this;
    }
    // The flag has no event of its own, so a listener of OnValueChanged should call GetState again
    // as well as take the text. When both figure and flag change, SetValue followed by SetDanger
    // raises the event twice, and the first call still sees the old flag.
    SessionProgressVO& SetDanger(bool value) {
        if (cell_detail::Store(_isInDanger, value)) OnValueChanged.Invoke(_value);
        return *this;
    }

    // Whether this is the kind used for the session type.
    virtual bool IsCorrect(StreamFeeds::SessionType sessionType) const = 0;

    // A null cell is accepted and gives Default, so a caller can ask before the factory has made
    // one.
    static SessionProgressState GetState(const SessionProgressVO* vo) {
        return vo && vo->_isInDanger ? SessionProgressState::InDanger : SessionProgressState::Default;
    }

protected:
    SessionProgressVO() = default;

private:
    std::string _description;
    std::string _value;
    bool _isInDanger = false;
};

using SessionProgressVOPtr = std::shared_ptr<SessionProgressVO>;

// Leaves IsCorrect unanswered, so it stays abstract and only groups the practice and qualifying
// kinds under one type.
class TimedSessionProgressVO : public SessionProgressVO {
protected:
    TimedSessionProgressVO() = default;
};

class PracticeSessionProgressVO : public TimedSessionProgressVO {
public:
    // Each call makes a fresh cell with empty texts and the danger flag off; nothing is shared
    // between callers.
    static std::shared_ptr<PracticeSessionProgressVO> InstanceOf() {
        return std::make_shared<PracticeSessionProgressVO>();
    }
    bool IsCorrect(StreamFeeds::SessionType type) const override {
        return type == StreamFeeds::SessionType::Practice;
    }
};

class QualifyingSessionProgressVO : public TimedSessionProgressVO {
public:
    static std::shared_ptr<QualifyingSessionProgressVO> InstanceOf() {
        return std::make_shared<QualifyingSessionProgressVO>();
    }
    bool IsCorrect(StreamFeeds::SessionType type) const override {
        return type == StreamFeeds::SessionType::Qualifying;
    }
};

class RaceSessionProgressVO : public SessionProgressVO {
public:
    static std::shared_ptr<RaceSessionProgressVO> InstanceOf() {
        return std::make_shared<RaceSessionProgressVO>();
    }
    bool IsCorrect(StreamFeeds::SessionType type) const override {
        return type == StreamFeeds::SessionType::Race;
    }

    // Kept apart from Value(), so a race cell can hold a lap count and a time together. A reader
    // has to fetch it, since no event announces a change.
    const std::string& RemainingTime() const { return _remainingTime; }
    // Stores without an event.
    RaceSessionProgressVO& SetRemaining(std::string_view remainingDisplay) {
        // The answer of Store is dropped on purpose of the rule above: a new remaining time alone
        // notifies nobody.
        cell_detail::Store(_remainingTime, remainingDisplay);
        return *this;
    }

private:
    std::string _remainingTime;
};

class SessionProgressFactory {
public:
    // `progress` when it suits the session type, else a new cell of the type's kind (none for None).
    static SessionProgressVOPtr GetProgressForSession(StreamFeeds::SessionType sessionType,
                                                      const SessionProgressVOPtr& progress) {
        // Reuse hands back the same object, so its subscriptions stay, and so do its old texts and
        // danger flag. A practice cell asked for Practice comes back unchanged; asked for Race, it
        // is passed over and an empty race cell is built.
        if (progress && progress->IsCorrect(sessionType)) return progress;
        return Build(sessionType);
    }

private:
    static SessionProgressVOPtr Build(StreamFeeds::SessionType sessionType) {
        switch (sessionType) {
        case StreamFeeds::SessionType::Practice:
            return PracticeSessionProgressVO::InstanceOf();
        case StreamFeeds::SessionType::Qualifying:
            return QualifyingSessionProgressVO::InstanceOf();
        case StreamFeeds::SessionType::Race:
            return RaceSessionProgressVO::InstanceOf();
        // Any type without a case ends here as well, so callers must be ready for a null pointer.
        default:
            return nullptr;
        }
    }
};

} // namespace Korvane::Timing
