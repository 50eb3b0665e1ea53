/*
 * Reads telemetry values from a car's channel map through CarExtensions and checks how raw
 * integers become speeds, gears, states and normalised inputs. MakeCar fills a car with only the
 * channels a test needs, and the getters take it by pointer so that a missing car can be tested
 * too. Channels are keyed by their number as decimal text, such as "45".
 */
#include "feed/topics/CarExtensions.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace StreamFeeds;

CarData::Car MakeCar(std::initializer_list<std::pair<std::string, int32_t>> channels) {
    CarData::Car car;
    for (const auto& [key, value] : channels)
        car.Channels.Set(key, value);
    return car;
}

TEST(CarExtensions, ChannelsAreReadByTheirDecimalNumber) {
    auto car = MakeCar({{"0", 11250}, {"2", 301}, {"3", 7}, {"45", 12}});
    EXPECT_EQ(CarExtensions::GetEngineSpeed(&car), 11250);
    EXPECT_EQ(CarExtensions::GetCarSpeed(&car), 301);
    EXPECT_EQ(CarExtensions::GetGearName(&car), GearName::Seventh);
    EXPECT_EQ(CarExtensions::GetDRSState(&car), DRSState::Disabled_Active_Up_Stalled);
}

TEST(CarExtensions, MissingChannelsAndMissingCarsReadZero) {
    auto car = MakeCar({{"0", 9000}});
    // An absent channel counts as 0 and converts like a real 0, here to the first state; a null
    // car gives the same zero, which is Neutral for the gear.
    EXPECT_EQ(CarExtensions::GetDRSState(&car), DRSState::Disabled_Inactive_Up_Normal);
    EXPECT_EQ(CarExtensions::GetChannel(nullptr, CarChannel::EngineSpeed), 0);
    EXPECT_EQ(CarExtensions::GetGearName(nullptr), GearName::Neutral);
    EXPECT_FALSE(CarExtensions::GetBrakeNormalised(nullptr));
}

TEST(CarExtensions, UndeclaredGearNumbersConvertAsTheyAre) {
    auto car = MakeCar({{"3", 14}});
    // Compared as an integer because the number has to pass through the enum unchanged, neither
    // clamped nor replaced by Neutral.
    EXPECT_EQ(static_cast<int32_t>(CarExtensions::GetGearName(&car)), 14);
}

TEST(CarExtensions, ThrottleIsNormalisedAndClamped) {
    struct Case {
        int32_t raw;
        float expected;
    };
    // The raw value is a percentage: 50 / 100 gives 0.5, while 250 and -20 are held at 1 and 0.
    for (auto [raw, expected] :
         {Case{0, 0.0f}, Case{50, 0.5f}, Case{100, 1.0f}, Case{250, 1.0f}, Case{-20, 0.0f}}) {
        auto car = MakeCar({{"4", raw}});
        EXPECT_FLOAT_EQ(CarExtensions::GetThrottleNormalised(&car), expected) << raw;
    }
}

TEST(CarExtensions, BrakeIsAppliedWhenNonZero) {
    struct Case {
        int32_t raw;
        bool expected;
    };
    for (auto [raw, expected] : {Case{0, false}, Case{1, true}, Case{104, true}}) {
        auto car = MakeCar({{"5", raw}});
        EXPECT_EQ(CarExtensions::GetBrakeNormalised(&car), expected) << raw;
    }
}

TEST(CarExtensions, FullScaleSpeedIsTheNearestFloat) {
    // Exact comparison works here because the literal is representable as a float without
    // rounding.
    EXPECT_EQ(CarExtensions::MAX_CAR_SPEED_KPH, 370.42822265625f);
    EXPECT_EQ(CarExtensions::MAX_ENGINE_SPEED, 15000);
}

} // namespace
