// A value object that also carries a date-time with a change event (the base of footer
// notifications).
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/values/ValueObject.h"

namespace Quillory::Common::Model::VO {

class TimeEnabledValueObject : public ValueObject {
public:
    // TimeChanged(time).
    engine::Event<engine::DateTime> OnTimeChanged;

    engine::DateTime Time() const { return _time; }
    // Stores without any event.
    void Time(engine::DateTime value) { _time = value; }

    // Stores and raises OnTimeChanged when the tick count differs (the kind is ignored).
    virtual ValueObject& SetTime(engine::DateTime value) {
        if (value.Ticks() == _time.Ticks()) return *this;
        _time = value;
        OnTimeChanged.Invoke(value);
        return *this;
    }

private:
    engine::DateTime _time{};
};

} // namespace Quillory::Common::Model::VO
