// Reads the telemetry channels of a car sample. A car that is none reads 0 on every channel.
#pragma once

#include "feed/topics/CarChannel.h"
#include "feed/topics/CarData.h"
#include "feed/topics/DRSState.h"
#include "feed/topics/GearName.h"

#include <cstdint>

namespace StreamFeeds {

class CarExtensions {
public:
    // Full scales of the engine speed and speed channels.
    static constexpr int32_t MAX_ENGINE_SPEED = 15000;
    static constexpr float MAX_CAR_SPEED_KPH = 370.42822f;
    static constexpr int32_t MAX_THROTTLE = 100;

    // The value under the channel's number; 0 when car is none or the channel is missing.
    static int32_t GetChannel(const CarData::Car* car, CarChannel channel);

    static int32_t GetEngineSpeed(const CarData::Car* car);
    static int32_t GetCarSpeed(const CarData::Car* car);
    // Any number converts, including undeclared ones.
    static GearName GetGearName(const CarData::Car* car);
    // Throttle over MAX_THROTTLE, clamped to 0..1.
    static float GetThrottleNormalised(const CarData::Car* car);
    static bool GetBrakeNormalised(const CarData::Car* car);
    static DRSState GetDRSState(const CarData::Car* car);
};

} // namespace StreamFeeds
