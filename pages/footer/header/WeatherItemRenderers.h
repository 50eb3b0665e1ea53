// The weather items as the toaster shows them: an icon, the value with its unit, and what it is
// ("TRACK 41.2°C", "HUMIDITY 48%", "WIND 2.4 m/s NE", "RAIN"). Parts by name: "Icon", "Value", "Label".
#pragma once

#include "engine/core/Ref.h"
#include "playback/weather/WeatherDataVO.h"
#include "ui/data/ItemRenderer.h"

namespace engine {
class Text;
}

namespace Korvane::Header {

class WeatherElementItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer)

public:
    struct Reading {
        std::string Label; // a localisation key
        std::string Value;
    };
    virtual Reading Read() const = 0;

protected:
    void Awake() override;
    void CollectComponents() override;
    void PopulateUI() override;

private:
    engine::Ref<engine::Text> value_, label_;
};

class TemperatureItemRenderer : public WeatherElementItemRenderer {
    VELLOCH_CONFIGURE(WeatherElementItemRenderer)
public:
    Reading Read() const override;
};

class HumidityItemRenderer : public WeatherElementItemRenderer {
    VELLOCH_CONFIGURE(WeatherElementItemRenderer)
public:
    Reading Read() const override;
};

class PressureItemRenderer : public WeatherElementItemRenderer {
    VELLOCH_CONFIGURE(WeatherElementItemRenderer)
public:
    Reading Read() const override;
};

class WindItemRenderer : public WeatherElementItemRenderer {
    VELLOCH_CONFIGURE(WeatherElementItemRenderer)
public:
    Reading Read() const override;
};

class RainfallItemRenderer : public WeatherElementItemRenderer {
    VELLOCH_CONFIGURE(WeatherElementItemRenderer)
public:
    Reading Read() const override;
};

namespace WeatherPrototypes {
inline constexpr const char* Temperature = "Weather.Temperature";
inline constexpr const char* Humidity = "Weather.Humidity";
inline constexpr const char* Pressure = "Weather.Pressure";
inline constexpr const char* Wind = "Weather.Wind";
inline constexpr const char* Rainfall = "Weather.Rainfall";
// A weather view showing one item at a time.
inline constexpr const char* Weather = "Weather.View";
void Register();
} // namespace WeatherPrototypes

} // namespace Korvane::Header
