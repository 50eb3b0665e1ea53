/*
 * Turns a car sample's string-keyed channel map into typed readings. The named getters all go
 * through GetChannel, which finds the channel's decimal key and reads the map, so they share its 0
 * for missing data.
 */
#include "feed/topics/CarExtensions.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace StreamFeeds {

namespace {

std::string_view ChannelKey(CarChannel channel) {
    switch (channel) {
    case CarChannel::EngineSpeed:
        return "0";
    case CarChannel::CarSpeed:
        return "2";
    case CarChannel::GearNumber:
        return "3";
    case CarChannel::Throttle:
        return "4";
    case CarChannel::BrakeApplied:
        return "5";
    case CarChannel::DRSEnumeratedValue:
        return "45";
    }
    // A number outside the declared channels gets no literal; the empty key tells GetChannel to
    // format one.
    return {};
}

} // namespace

int32_t CarExtensions::GetChannel(const CarData::Car* car, CarChannel channel) {
    if (!car) return 0;
    std::string_view key = ChannelKey(channel);
    // Owns the formatted text that key views, so it must outlive the Find call; declared channels
    // need no formatting.
    std::string undeclared;
    if (key.empty()) key = undeclared = std::to_string(static_cast<int32_t>(channel));
    const int32_t* value = car->Channels.Find(key);
    return value ? *value : 0;
}

int32_t CarExtensions::GetEngineSpeed(const CarData::Car* car) {
    return GetChannel(car, CarChannel::EngineSpeed);
}

int32_t CarExtensions::GetCarSpeed(const CarData::Car* car) {
    return GetChannel(car, CarChannel::CarSpeed);
}

GearName CarExtensions::GetGearName(const CarData::Car* car) {
    return static_cast<GearName>(GetChannel(car, CarChannel::GearNumber));
}

float CarExtensions::GetThrottleNormalised(const CarData::Car* car) {
    // MAX_THROTTLE converts to float here, so 50 gives 0.5 rather than 0; 104 gives 1.04, which
    // the clamp lowers to 1.
    float throttle = static_cast<float>(GetChannel(car, CarChannel::Throttle)) / MAX_THROTTLE;
    return std::clamp(throttle, 0.0f, 1.0f);
}

bool CarExtensions::GetBrakeNormalised(const CarData::Car* car) {
    return GetChannel(car, CarChannel::BrakeApplied) != 0;
}

DRSState CarExtensions::GetDRSState(const CarData::Car* car) {
    return static_cast<DRSState>(GetChannel(car, CarChannel::DRSEnumeratedValue));
}

} // namespace StreamFeeds
