/*
 * Turns a weather value object into a label and a value text, and registers the prototypes that
 * hold these renderers. The base class finds the two text parts and fills them from Read, which
 * each subclass implements for its own value class. Item builds the parts under the names the base
 * looks up, and View sets up a WeatherComponent with the prototype names that Register uses.
 */
#include "pages/footer/header/WeatherItemRenderers.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/UI.h"


namespace Korvane::Header {

namespace {

// Gives null for a missing item or one of another class, which the Read methods turn into an empty
// reading.
template <class T> std::shared_ptr<T> As(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& item) {
    return std::dynamic_pointer_cast<T>(item);
}

// A direction outside the eight becomes empty text, so the wind value still shows its speed.
const char* Compass(Weather::WindDirection direction) {
    using enum Weather::WindDirection;
    switch (direction) {
    case North: return "N";
    case NorthEast: return "NE";
    case East: return "E";
    case SouthEast: return "SE";
    case South: return "S";
    case SouthWest: return "SW";
    case West: return "W";
    case NorthWest: return "NW";
    default: return "";
    }
}

} // namespace

void WeatherElementItemRenderer::Awake() {
    // Set ahead of the base Awake, so the bundle name is in place when that runs.
    resourceBundle_ = "Components";
    ItemRenderer::Awake();
}

void WeatherElementItemRenderer::CollectComponents() {
    ItemRenderer::CollectComponents();
    // Parts are matched by object name. If several share a name the last one listed wins, and a
    // missing part leaves its Ref empty, which PopulateUI skips.
    for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject().name() == "Value") value_ = text;
        if (text->gameObject().name() == "Label") label_ = text;
    }
}

void WeatherElementItemRenderer::PopulateUI() {
    // Without data Read is not called, and the empty reading blanks both texts, so a reused
    // renderer does not keep the previous item's words.
    const Reading reading = Data() ? Read() : Reading{};
    if (auto* value = value_.Get()) value->SetText(reading.Value);
    // The label is a key, not text to show: without a key or a localisation controller the part is
    // left blank.
    if (auto* label = label_.Get()) label->SetText(reading.Label.empty() || !LocalisationController ? std::string() : Localise(reading.Label));
}

WeatherElementItemRenderer::Reading TemperatureItemRenderer::Read() const {
    const auto item = As<Weather::TemperatureVO>(Data());
    if (!item) return {};
    // Every type other than Track gets the air label.
    const bool track = item->TemperatureType == Weather::TemperatureType::Track;
    // 41.23 becomes "41.2°C". The literal is split before the C because C is a hex digit and would
    // otherwise be read as part of the escape.
    return {track ? "Components.Weather.Track" : "Components.Weather.Air",
            engine::Format("{0:F1}\xC2\xB0" "C", item->Temperature)};
}

WeatherElementItemRenderer::Reading HumidityItemRenderer::Read() const {
    const auto item = As<Weather::HumidityVO>(Data());
    // F0 rounds to a whole number, so 48.3 reads "48%".
    return item ? Reading{"Components.Weather.Humidity", engine::Format("{0:F0}%", item->Humidity)} : Reading{};
}

WeatherElementItemRenderer::Reading PressureItemRenderer::Read() const {
    const auto item = As<Weather::PressureVO>(Data());
    return item ? Reading{"Components.Weather.Pressure", engine::Format("{0:F1} mbar", item->Pressure)} : Reading{};
}

WeatherElementItemRenderer::Reading WindItemRenderer::Read() const {
    const auto item = As<Weather::WindVO>(Data());
    return item ? Reading{"Components.Weather.Wind",
                          engine::Format("{0:F1} m/s {1}", item->WindSpeed, Compass(item->WindDirection))}
                : Reading{};
}

// Rain has a label only; the value text is blank for every rain item.
WeatherElementItemRenderer::Reading RainfallItemRenderer::Read() const {
    const auto item = As<Weather::RainfallVO>(Data());
    return item ? Reading{"Components.Weather.Rain", ""} : Reading{};
}

namespace WeatherPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// The icon, then what it is in secondary text and the value in primary text.
template <class Renderer> engine::Prefab::Builder Item(const char* icon) {
    // The builder keeps the icon pointer, not a copy of the text, so the string must outlive it.
    // The literals passed in Register do.
    return [icon](engine::GameObject& root) {
        FillParent(root);
        Built item(root);
        item.Child("Icon", Anchor::LeftColumn, 18, {.left = 12}).Picture(icon, "text.secondary");
        // "Label" and "Value" are the names CollectComponents searches for; a part renamed here
        // would stay blank.
        item.Child("Label", Anchor::LeftColumn, 84, {.left = 38}).Label("", "header");
        item.Child("Value", Anchor::Fill, 0, {.left = 124, .right = 8}).Label("", "driver");
        item.Add<Renderer>();
    };
}

void View(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    // The group sits on the same object because WeatherComponent looks for it there and not among
    // its children.
    view.Add<Quillory::Sprigo::UI::Component::Data::DataGroup>();
    auto& weather = view.Add<WeatherComponent>();
    weather.temperatureItemRendererPrototype = Temperature;
    weather.humidityItemRendererPrototype = Humidity;
    weather.pressureItemRendererPrototype = Pressure;
    weather.windItemRendererPrototype = Wind;
    weather.rainfallItemRendererPrototype = Rainfall;
}

} // namespace

void Register() {
    RegisterOnce(Temperature, Item<TemperatureItemRenderer>("icon/thermometer"));
    RegisterOnce(Humidity, Item<HumidityItemRenderer>("icon/humidity"));
    RegisterOnce(Pressure, Item<PressureItemRenderer>("icon/pressure"));
    RegisterOnce(Wind, Item<WindItemRenderer>("icon/wind"));
    RegisterOnce(Rainfall, Item<RainfallItemRenderer>("icon/rain"));
    RegisterOnce(Weather, View);
}

} // namespace WeatherPrototypes

} // namespace Korvane::Header
