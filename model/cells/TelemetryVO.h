// A car's instantaneous telemetry for the driver tracker: throttle, brake, engine speed, gear, speed
// and DRS. Written on every clock tick; allocates nothing after creation.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/DRSState.h"
#include "feed/topics/GearName.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

// Keeps six independent channels, each with its own event. One tick that writes all six can raise
// up to six events, and a listener of an early one still reads the old values of the channels set
// after it.
class TelemetryVO : public ValueObjectOf<TelemetryVO> {
public:
    // The defaults are public and also initialise the fields below, so a reset that uses them
    // brings the cell back to its starting values.
    static constexpr float DEFAULT_THROTTLE = 0.0f;
    static constexpr bool DEFAULT_BRAKE = false;
    static constexpr float DEFAULT_ENGINE_SPEED = 0.0f;
    static constexpr StreamFeeds::GearName DEFUALT_GEAR = StreamFeeds::GearName::Neutral;
    static constexpr float DEFAULT_CAR_SPEED = 0.0f;
    static constexpr StreamFeeds::DRSState DEFAULT_DRS_STATE = static_cast<StreamFeeds::DRSState>(10);

    engine::Event<float> OnThrottleChanged;
    engine::Event<bool> OnBrakeChanged;
    engine::Event<float> OnEngineSpeedChanged;
    engine::Event<StreamFeeds::GearName> OnGearChanged;
    engine::Event<float> OnCarSpeedChanged;
    engine::Event<StreamFeeds::DRSState> OnDrsStateChanged;

    float Throttle() const { return _throttle; }
    bool Brake() const { return _brake; }
    float EngineSpeed() const { return _engineSpeed; }
    StreamFeeds::GearName Gear() const { return _gear; }
    float CarSpeed() const { return _carSpeed; }
    StreamFeeds::DRSState DrsState() const { return _drsState; }

    TelemetryVO& SetThrottle(float v) { return Set(_throttle, v, OnThrottleChanged); }
    TelemetryVO& SetBrake(bool v) { return Set(_brake, v, OnBrakeChanged); }
    TelemetryVO& SetEngineSpeed(float v) { return Set(_engineSpeed, v, OnEngineSpeedChanged); }
    TelemetryVO& SetGear(StreamFeeds::GearName v) { return Set(_gear, v, OnGearChanged); }
    TelemetryVO& SetCarSpeed(float v) { return Set(_carSpeed, v, OnCarSpeedChanged); }
    TelemetryVO& SetDrsState(StreamFeeds::DRSState v) { return Set(_drsState, v, OnDrsStateChanged); }

private:
    // V is deduced from field, value and event together, so all three must have exactly the same
    // type; a mismatch does not compile. The branch is chosen at compile time and costs nothing
    // per tick.
    template <class V> TelemetryVO& Set(V& field, V value, engine::Event<V>& event) {
        if constexpr (std::is_floating_point_v<V>) {
            // The car's channels compare as "not equal": a NaN from the feed is always news.
            if (field != value) {
                // Stored before the event, so a listener that reads the getter finds the new
                // value.
                field = value;
                event.Invoke(value);
            }
        } else {
            Change(field, value, event);
        }
        return *this;
    }

    // Setting a new cell's throttle to 0 raises nothing, since it already holds 0. A listener
    // should therefore read the current value when it subscribes.
    float _throttle = DEFAULT_THROTTLE;
    bool _brake = DEFAULT_BRAKE;
    float _engineSpeed = DEFAULT_ENGINE_SPEED;
    StreamFeeds::GearName _gear = DEFUALT_GEAR;
    float _carSpeed = DEFAULT_CAR_SPEED;
    StreamFeeds::DRSState _drsState = DEFAULT_DRS_STATE;
};

using TelemetryVOPtr = std::shared_ptr<TelemetryVO>;

} // namespace Korvane::Timing
