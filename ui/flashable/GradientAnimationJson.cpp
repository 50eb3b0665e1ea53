/*
 * Reads and writes flash gradients as JSON. Read tries the short forms first, a colour string and
 * then From/To, and turns each into an ordinary two-key gradient, so evaluation knows only one
 * shape. The full form fills just the members it finds. Write produces the full form whichever
 * form was read.
 */
#include "ui/flashable/GradientAnimationJson.h"

#include "ui/look/Theme.h"

namespace engine::json {

namespace {

using namespace Korvane::Common::UI::Components::Animations;

// The colour is looked up in the current theme while reading, so the gradient holds a fixed colour
// and does not follow a later change of theme.
engine::Color ReadColour(const boost::json::value& json) {
    if (!json.is_string()) throw JsonException("expected a colour (a theme role or #RRGGBB[AA])");
    auto colour = Quillory::Sprigo::UI::Look::Theme::Current().FindColour(json.get_string());
    if (!colour) throw JsonException("unknown colour \"" + std::string(json.get_string()) + "\"");
    return *colour;
}

// An absent number counts as 0, so a key without a Time sits at the start of the gradient.
float ReadFloat(const boost::json::object& object, std::string_view name) {
    auto found = object.find(name);
    if (found == object.end()) return 0;
    return static_cast<float>(mapping_detail::ReadDouble(found->value()));
}

const boost::json::value& Member(const boost::json::object& object, std::string_view name) {
    auto found = object.find(name);
    if (found == object.end()) throw JsonException(std::string(name), "missing");
    return found->value();
}

// Keys keep the order of the array and are not sorted here. The lookup relies on ascending times,
// so the content has to list them that way. An empty array gives a gradient without keys, which
// evaluates to white.
ColourGradient ReadGradient(const boost::json::value& json) {
    if (!json.is_array()) throw JsonException("Gradient", "expected an array of colour keys");
    ColourGradient gradient;
    for (const auto& key : json.get_array()) {
        if (!key.is_object()) throw JsonException("Gradient", "expected a colour key object");
        try {
            gradient.Keys.push_back({ReadFloat(key.get_object(), "Time"), ReadColour(Member(key.get_object(), "Colour"))});
        } catch (const JsonException& e) {
            throw e.Within("Gradient");
        }
    }
    return gradient;
}

AnimationCurve ReadCurve(const boost::json::value& json) {
    if (json.is_string() && json.get_string() == "Linear") return AnimationCurve::Linear();
    if (!json.is_array()) throw JsonException("Curve", "expected \"Linear\" or an array of keys");
    AnimationCurve curve;
    for (const auto& key : json.get_array()) {
        if (!key.is_object()) throw JsonException("Curve", "expected a key object");
        curve.Keys.push_back({ReadFloat(key.get_object(), "Time"), ReadFloat(key.get_object(), "Value")});
    }
    return curve;
}

} // namespace

void JsonConverter<GradientAnimation>::Read(const boost::json::value& json, GradientAnimation& target) {
    if (json.is_string()) {
        engine::Color colour = ReadColour(json);
        // Two equal keys keep the colour the same wherever the curve lands.
        target.Gradient = ColourGradient{{{0, colour}, {1, colour}}};
        target.Curve = AnimationCurve::Linear();
        return;
    }
    if (!json.is_object()) mapping_detail::Mismatch("a colour or a gradient object", json);
    const auto& object = json.get_object();
    // Either name selects this form, and then both are required: a lone From fails with To
    // reported as missing. A Gradient or Mode beside them is not read.
    if (object.contains("From") || object.contains("To")) {
        engine::Color from = ReadColour(Member(object, "From"));
        engine::Color to = ReadColour(Member(object, "To"));
        target.Gradient = ColourGradient{{{0, from}, {1, to}}};
        target.Curve = AnimationCurve::Linear();
        if (auto curve = object.find("Curve"); curve != object.end()) target.Curve = ReadCurve(curve->value());
        return;
    }
    // Absent or null leaves the target's own gradient in place, and the curve below is treated
    // alike. If either is still unset afterwards, evaluation gives the opaque green fallback.
    if (auto gradient = object.find("Gradient"); gradient != object.end() && !gradient->value().is_null())
        target.Gradient = ReadGradient(gradient->value());
    if (auto curve = object.find("Curve"); curve != object.end() && !curve->value().is_null())
        target.Curve = ReadCurve(curve->value());
    if (auto mode = object.find("Mode"); mode != object.end()) {
        try {
            target.Mode = mapping_detail::ReadEnum<FlashMode>(mode->value());
        } catch (const JsonException& e) {
            throw e.Within("Mode");
        }
    }
}

boost::json::value JsonConverter<GradientAnimation>::Write(const GradientAnimation& value) {
    boost::json::object object;
    if (value.Gradient) {
        boost::json::array keys;
        for (const auto& key : value.Gradient->Keys) {
            // Going through Color32 rounds the channels to eight bits, and a theme role comes out
            // as its value: opaque red is written as "#FF0000FF".
            engine::Color32 c = key.Colour;
            keys.push_back({{"Time", key.Time},
                            {"Colour", engine::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a)}});
        }
        object["Gradient"] = std::move(keys);
    }
    if (value.Curve) {
        boost::json::array keys;
        for (const auto& key : value.Curve->Keys)
            keys.push_back({{"Time", key.Time}, {"Value", key.Value}});
        object["Curve"] = std::move(keys);
    }
    object["Mode"] = static_cast<int32_t>(value.Mode);
    return object;
}

} // namespace engine::json
