// The toaster's weather: one item at a time (the footer rotates the index) or, as a list, all of
// them; each item shown by the renderer of its exact class.
#pragma once

#include "engine/core/Ref.h"
#include "pages/footer/notifications/ExactClassPrototypes.h"
#include "playback/weather/WeatherDataVO.h"
#include "ui/content/NavigatorContent.h"
#include "ui/data/DataGroup.h"

#include <vector>

namespace Korvane::Header {

class WeatherComponent : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)

public:
    using WeatherList = std::vector<Weather::WeatherDataVOPtr>;

    std::string humidityItemRendererPrototype;
    std::string pressureItemRendererPrototype;
    std::string rainfallItemRendererPrototype;
    std::string temperatureItemRendererPrototype;
    std::string windItemRendererPrototype;
    bool IsListComponent = false;

    const std::shared_ptr<WeatherList>& WeatherData() const { return weatherData_; }
    // Stored only: the next display index draws it.
    void SetWeatherData(std::shared_ptr<WeatherList> value) { weatherData_ = std::move(value); }
    int DisplayIndex() const { return displayIndex_; }
    void SetDisplayIndex(int index);
    Quillory::Sprigo::UI::Component::Data::DataGroup* Group() const { return dataGroup_.Get(); }

protected:
    void Awake() override;
    void CollectComponents() override;

private:
    std::shared_ptr<WeatherList> weatherData_;
    int displayIndex_ = 0;
    engine::Ref<Quillory::Sprigo::UI::Component::Data::DataGroup> dataGroup_;
    ExactClassPrototypes prototypeMap_;
};

} // namespace Korvane::Header
