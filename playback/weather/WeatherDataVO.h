// The footer's weather items: temperatures, humidity, pressure, wind and a rain notice, in display
// order, and the command that builds them from the weather topic.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "framework/values/ValueObject.h"

#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>

namespace Korvane::Weather {

enum class TemperatureType : int32_t { Unknown = 0, None = 1, Air = 2, Track = 3 };
// The enumerators are listed by hand: one added to the enum but not here still compiles, yet code
// that walks the description will not see it.
BOOST_DESCRIBE_ENUM(TemperatureType, Unknown, None, Air, Track)

enum class WindDirection : int32_t {
    Unknown = 0,
    None = 1,
    // From here the values run clockwise without a gap. DegreesToCardinal casts a sector index
    // plus 2 straight to this type, so index 3 becomes 5, SouthEast; reordering or inserting a
    // value would shift the directions.
    North = 2,
    NorthEast = 3,
    East = 4,
    SouthEast = 5,
    South = 6,
    SouthWest = 7,
    West = 8,
    NorthWest = 9,
};
BOOST_DESCRIBE_ENUM(WindDirection, Unknown, None, North, NorthEast, East, SouthEast, South, SouthWest, West,
                    NorthWest)

class WeatherDataVO : public Quillory::Common::Model::VO::ValueObject {
public:
    // UpdateWeatherDataCommand does not consult this, so an item that answers false is still in
    // the list and whoever shows the list has to ask.
    virtual bool ShouldBeDisplayed() const { return true; }
};

using WeatherDataVOPtr = std::shared_ptr<WeatherDataVO>;

class TemperatureVO : public Quillory::Common::Model::VO::ValueObjectOf<TemperatureVO, WeatherDataVO> {
public:
    // The member has the same name as its type and hides it inside the class, hence the namespace
    // in front of the type.
    Weather::TemperatureType TemperatureType = Weather::TemperatureType::Unknown;
    float Temperature = 0; // degrees Celsius
};

class HumidityVO : public Quillory::Common::Model::VO::ValueObjectOf<HumidityVO, WeatherDataVO> {
public:
    float Humidity = 0; // percent
};

class PressureVO : public Quillory::Common::Model::VO::ValueObjectOf<PressureVO, WeatherDataVO> {
public:
    float Pressure = 0; // millibar
};

// The translator makes this item only when direction and speed are both known, so Unknown and 0
// are merely the values before it is filled.
class WindVO : public Quillory::Common::Model::VO::ValueObjectOf<WindVO, WeatherDataVO> {
public:
    Weather::WindDirection WindDirection = Weather::WindDirection::Unknown;
    float WindSpeed = 0;
};

class RainfallVO : public Quillory::Common::Model::VO::ValueObjectOf<RainfallVO, WeatherDataVO> {
public:
    bool IsRaining = false;
    // A dry reading stays in the list as a known fact but asks not to be shown.
    bool ShouldBeDisplayed() const override { return IsRaining; }
};

class WindDirectionTranslator {
public:
    // Eight compass sectors of 45 degrees, North centred on 0.
    static WindDirection DegreesToCardinal(float degrees);
};

// The methods share one static signature so that UpdateWeatherDataCommand can keep them in a table
// of function pointers; a new one has to match it and answer null when its reading is missing.
class WeatherDataTranslator {
public:
    static WeatherDataVOPtr TranslateTrackTemperature(const StreamFeeds::WeatherData& topic);
    static WeatherDataVOPtr TranslateAirTemp(const StreamFeeds::WeatherData& topic);
    static WeatherDataVOPtr TranslateHumidity(const StreamFeeds::WeatherData& topic);
    static WeatherDataVOPtr TranslatePressure(const StreamFeeds::WeatherData& topic);
    static WeatherDataVOPtr TranlateRainfall(const StreamFeeds::WeatherData& topic);
    static WeatherDataVOPtr TranslateWind(const StreamFeeds::WeatherData& topic);
};

class UpdateWeatherDataCommandRequest : public Commands::RequestOf<UpdateWeatherDataCommandRequest> {
public:
    // May be null, or hold no weather topic; either way the command answers with an empty list.
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    std::shared_ptr<std::vector<WeatherDataVOPtr>> WeatherData;
};

// Answers a std::shared_ptr<std::vector<WeatherDataVOPtr>> ordered by Order; new items every time.
class UpdateWeatherDataCommand : public Commands::Generic::Command<UpdateWeatherDataCommandRequest> {
public:
    void Execute(const std::shared_ptr<UpdateWeatherDataCommandRequest>& request) override;
};

} // namespace Korvane::Weather
