/*
 * Hands weather items to a data group, which asks back for the prototype of each item's renderer.
 * Awake fills the map from item class to prototype, CollectComponents connects the group to that
 * map, and SetDisplayIndex decides which items the group gets.
 */
#include "pages/footer/header/WeatherComponent.h"

#include "engine/core/GameObject.h"

namespace Korvane::Header {

using Quillory::Sprigo::UI::Component::Data::DataGroup;

void WeatherComponent::CollectComponents() {
    NavigatorContent::CollectComponents();
    dataGroup_ = gameObject().GetComponent<DataGroup>();
    if (auto* group = dataGroup_.Get())
        group->ItemRendererFunction = [this](const DataGroup::ValueObjectPtr& item) { return prototypeMap_.Of(item); };
}

// The map copies the prototype names, so they must be set before this runs. An empty name is not
// mapped, and items of that class then get no renderer.
void WeatherComponent::Awake() {
    NavigatorContent::Awake();
    prototypeMap_.Clear();
    prototypeMap_.Map<Weather::HumidityVO>(humidityItemRendererPrototype)
        .Map<Weather::PressureVO>(pressureItemRendererPrototype)
        .Map<Weather::RainfallVO>(rainfallItemRendererPrototype)
        .Map<Weather::TemperatureVO>(temperatureItemRendererPrototype)
        .Map<Weather::WindVO>(windItemRendererPrototype);
}

void WeatherComponent::SetDisplayIndex(int index) {
    auto* group = dataGroup_.Get();
    if (!weatherData_ || index < 0 || index >= static_cast<int>(weatherData_->size()) || !group) return;
    // A list shows all items whatever the index, so here the index only has to be in range, and
    // displayIndex_ keeps its old value.
    if (IsListComponent) {
        group->SetDataSource(DataGroup::DataSource(weatherData_->begin(), weatherData_->end()));
        return;
    }
    displayIndex_ = index;
    group->SetDataSource(DataGroup::DataSource{(*weatherData_)[static_cast<std::size_t>(index)]});
}

} // namespace Korvane::Header
