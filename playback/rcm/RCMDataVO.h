// One race control message as a footer notification, by kind: flags, DRS, safety car, car events and
// other notes. A message keeps its object (and its lap) across rebuilds through its identity.
#pragma once

#include "feed/topics/RaceControlMessages.h"
#include "playback/notifications/NotificationDataVO.h"

namespace Korvane::RCM {

using Categories = StreamFeeds::RaceControlMessages::Rcm::Categories;
using FlagScope = StreamFeeds::RaceControlMessages::Rcm::FlagScope;

// Base of the race control items. The category comes from the class, not from a field, so it
// cannot change during an item's life and SetTime can rely on it for the identity. The setters
// here return the base type, so in a chain the setters of a derived class have to come first.
class RCMDataVO : public Notification::NotificationDataVO {
public:
    engine::Event<const std::string&> OnMessageChanged;

    virtual Categories Category() const = 0;
    const std::string& Message() const { return _message; }
    RCMDataVO& SetMessage(std::string_view value) {
        Change(_message, value, OnMessageChanged);
        return *this;
    }
    // The identity first ("{category}.{local ticks}"), then the time.
    ValueObject& SetTime(engine::DateTime value) override {
        // Assigned before the base call, so code that call runs already sees the new identity. It
        // overwrites an earlier ID, which is why a suffixed identity has to be assigned after the
        // time.
        ID = GenerateId(Category(), value);
        return TimeEnabledValueObject::SetTime(value);
    }

    static std::string GenerateId(Categories category, engine::DateTime time);

private:
    std::string _message;
};

using RCMDataVOPtr = std::shared_ptr<RCMDataVO>;

// Binds a category to a class at compile time. A new kind needs a class built on this and a case
// in RCMDataTranslator::Translate, or its messages are dropped.
template <class T, Categories C>
class RCMDataOf : public Quillory::Common::Model::VO::ValueObjectOf<T, RCMDataVO> {
public:
    Categories Category() const override { return C; }
};

// Adds no data of its own; the separate type exists to carry its category, as with
// CarEventRCMDataVO.
class OtherRCMDataVO : public RCMDataOf<OtherRCMDataVO, Categories::Other> {};
class CarEventRCMDataVO : public RCMDataOf<CarEventRCMDataVO, Categories::CarEvent> {};

// Both setters return this class, so they can be chained before the item is handled as a plain
// RCMDataVO.
class FlagRCMDataVO : public RCMDataOf<FlagRCMDataVO, Categories::Flag> {
public:
    engine::Event<const std::string&> OnFlagChanged;
    engine::Event<FlagScope> OnScopeChanged;
    const std::string& Flag() const { return _flag; }
    FlagScope Scope() const { return _scope; }
    FlagRCMDataVO& SetFlag(std::string_view value) {
        Change(_flag, value, OnFlagChanged);
        return *this;
    }
    FlagRCMDataVO& SetScope(FlagScope value) {
        Change(_scope, value, OnScopeChanged);
        return *this;
    }

private:
    std::string _flag;
    // Stays None when the message has no scope, since the translator passes the same value.
    FlagScope _scope = FlagScope::None;
};

class DRSRCMDataVO : public RCMDataOf<DRSRCMDataVO, Categories::Drs> {
public:
    engine::Event<const std::string&> OnStatusChanged;
    const std::string& Status() const { return _status; }
    DRSRCMDataVO& SetStatus(std::string_view value) {
        Change(_status, value, OnStatusChanged);
        return *this;
    }

private:
    std::string _status;
};

class SafetyCarRCMDataVO : public RCMDataOf<SafetyCarRCMDataVO, Categories::SafetyCar> {
public:
    engine::Event<const std::string&> OnStatusChanged;
    engine::Event<const std::string&> OnModeChanged;
    const std::string& Status() const { return _status; }
    const std::string& Mode() const { return _mode; }
    SafetyCarRCMDataVO& SetStatus(std::string_view value) {
        Change(_status, value, OnStatusChanged);
        return *this;
    }
    SafetyCarRCMDataVO& SetMode(std::string_view value) {
        Change(_mode, value, OnModeChanged);
        return *this;
    }

private:
    std::string _status;
    std::string _mode;
};

// Holds no state, and does not look for an earlier item: reuse is up to UpdateRCMDataCommand.
class RCMDataTranslator {
public:
    // A new item of the message's kind, or none for an unknown category.
    static RCMDataVOPtr Translate(const StreamFeeds::RaceControlMessages::Rcm& message);
};

} // namespace Korvane::RCM
