/*
 * Publishes the sky's latest reading as a flat object of texts. Start writes the reading the sky
 * already holds from its construction; later ones pass through Update and the inherited Flush.
 */
#include "tools/sessiongen/WeatherWriter.h"

#include "tools/sessiongen/World.h"

#include <boost/json.hpp>
#include <cstdio>

namespace SessionGen {
namespace json = boost::json;

namespace {

std::string OneDecimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

} // namespace

WeatherWriter::WeatherWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , weather(AddTopic("WeatherData")) {}

json::object WeatherWriter::Render() const {
    const auto& r = world.Sky.Reading();
    return {{"AirTemp", OneDecimal(r.AirTemp)},     {"Humidity", OneDecimal(r.Humidity)},
            {"Pressure", OneDecimal(r.Pressure)},   {"Rainfall", r.Rainfall ? "1" : "0"},
            {"TrackTemp", OneDecimal(r.TrackTemp)}, {"WindDirection", std::to_string(r.WindDirection)},
            {"WindSpeed", OneDecimal(r.WindSpeed)}};
}

void WeatherWriter::Start(Millis at) {
    weather.Start(at, Render());
}

void WeatherWriter::Update(Millis) {
    // The flag describes the sky's last update, so the sky must be advanced before this runs in a
    // step.
    if (!world.Sky.NewReading()) return;
    // Members are set one by one without checking for change; the stream's comparison drops those
    // whose text stayed the same, such as 23.46 followed by 23.52.
    for (auto& member : Render())
        weather.Set({member.key()}, member.value());
}

} // namespace SessionGen
