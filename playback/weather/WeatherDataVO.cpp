/*
 * Turns one weather topic into the footer's list of weather items. Execute calls the translators
 * from a table, leaves out those that answer null, gives each remaining item its order number and
 * answers with the list. A translator answers null when a reading it needs is absent, so a missing
 * reading shortens the list instead of showing as zero.
 */
#include "playback/weather/WeatherDataVO.h"

#include "feed/topics/WeatherDataExtensions.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Weather {

using StreamFeeds::WeatherDataExtensions;

// Adding 22.5 moves the start of the North sector to 0, so that dividing by 45 gives a sector
// index from 0 to 7; adding 2 skips Unknown and None. For 350, 372.5 wraps to 12.5, index 0,
// North; for 100, 122.5 gives index 2, East. Expects degrees of 0 or more, as fmod keeps the sign
// of its argument.
WindDirection WindDirectionTranslator::DegreesToCardinal(float degrees) {
    const double x = std::fmod(static_cast<double>(degrees) + 22.5, 360.0);
    const int k = static_cast<int>(x / 45.0);
    return static_cast<WindDirection>(k + 2);
}

namespace {
// Track and air readings share one item class, and only the type set here tells them apart.
WeatherDataVOPtr Temperature(std::optional<float> value, TemperatureType type) {
    if (!value) return nullptr;
    auto item = TemperatureVO::InstanceOf();
    item->TemperatureType = type;
    item->Temperature = *value;
    return item;
}
} // namespace

WeatherDataVOPtr WeatherDataTranslator::TranslateTrackTemperature(const StreamFeeds::WeatherData& topic) {
    return Temperature(WeatherDataExtensions::GetTrackTemp(&topic), TemperatureType::Track);
}

WeatherDataVOPtr WeatherDataTranslator::TranslateAirTemp(const StreamFeeds::WeatherData& topic) {
    return Temperature(WeatherDataExtensions::GetAirTemp(&topic), TemperatureType::Air);
}

WeatherDataVOPtr WeatherDataTranslator::TranslateHumidity(const StreamFeeds::WeatherData& topic) {
    auto value = WeatherDataExtensions::GetHumidity(&topic);
    if (!value) return nullptr;
    auto item = HumidityVO::InstanceOf();
    item->Humidity = *value;
    return item;
}

WeatherDataVOPtr WeatherDataTranslator::TranslatePressure(const StreamFeeds::WeatherData& topic) {
    auto value = WeatherDataExtensions::GetPressure(&topic);
    if (!value) return nullptr;
    auto item = PressureVO::InstanceOf();
    item->Pressure = *value;
    return item;
}

// Null means that rain is not reported at all. A dry reading still gives an item, which hides
// itself through ShouldBeDisplayed.
WeatherDataVOPtr WeatherDataTranslator::TranlateRainfall(const StreamFeeds::WeatherData& topic) {
    auto raining = WeatherDataExtensions::IsRaining(&topic);
    if (!raining) return nullptr;
    auto item = RainfallVO::InstanceOf();
    item->IsRaining = *raining;
    return item;
}

WeatherDataVOPtr WeatherDataTranslator::TranslateWind(const StreamFeeds::WeatherData& topic) {
    auto direction = WeatherDataExtensions::GetWindDirection(&topic);
    auto speed = WeatherDataExtensions::GetWindSpeed(&topic);
    // Wind needs both readings: a speed without a direction, or the reverse, gives no item.
    if (!direction || !speed) return nullptr;
    auto item = WindVO::InstanceOf();
    item->WindDirection = WindDirectionTranslator::DegreesToCardinal(*direction);
    item->WindSpeed = *speed;
    return item;
}

void UpdateWeatherDataCommand::Execute(const std::shared_ptr<UpdateWeatherDataCommandRequest>& request) {
    auto items = std::make_shared<std::vector<WeatherDataVOPtr>>();
    const StreamFeeds::WeatherData* topic =
        request->Keyframe ? request->Keyframe->WeatherData.get() : nullptr;
    // Without a keyframe or a weather topic the answer is an empty list, not null.
    if (!topic) return Result(items);
    using Translate = WeatherDataVOPtr (*)(const StreamFeeds::WeatherData&);
    // The number belongs to the step, not to the place in the list: with no humidity reading the
    // items carry 1, 2, 4, 5 and 6.
    const std::pair<Translate, float> steps[] = {{&WeatherDataTranslator::TranslateTrackTemperature, 1},
                                                 {&WeatherDataTranslator::TranslateAirTemp, 2},
                                                 {&WeatherDataTranslator::TranslateHumidity, 3},
                                                 {&WeatherDataTranslator::TranslatePressure, 4},
                                                 {&WeatherDataTranslator::TranslateWind, 5},
                                                 {&WeatherDataTranslator::TranlateRainfall, 6}};
    for (auto [translate, order] : steps)
        if (auto item = translate(*topic)) {
            item->SetOrder(order);
            items->push_back(item);
        }
    // The table is already in ascending order; the sort keeps the list ordered by Order even if a
    // step is added out of turn, and equal numbers keep their table order.
    std::stable_sort(items->begin(), items->end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    Result(items);
}

} // namespace Korvane::Weather
