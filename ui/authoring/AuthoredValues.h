// The conventions of every authored asset, as member types a described asset class uses, so each
// asset reads them the same way:
//   AuthoredColour     "surface" (a theme role) or "#RRGGBB" / "#RRGGBBAA"
//   AuthoredSprite     "icon/chevron" (a catalogue key of the type "Sprite")
//   AuthoredGradient   {"Stops": [{"Position": 0, "Colour": "accent"}, ...], "Curve": "EaseInOut"}
//                      (the curve maps 0..1 before the stops are read: "Linear", "EaseInOut" or keys
//                      [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 0}, ...])
//   AuthoredPrototype  "DriverRow.Laps" (a name in the PrototypeRegistry)
//   enums              by name ("TopBar"), as every described enum reads
// A malformed value (a colour that is no hexadecimal, a gradient without stops) fails the asset's read
// with its member path; a name that resolves to nothing (a missing role, key or prototype) names itself
// in the log when it is resolved, and resolves to a stand-in (magenta, no sprite, no object).
#pragma once

#include "engine/core/Color.h"
#include "engine/json/JsonMapping.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Gradient.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace Quillory::Sprigo::UI::Look {
class Theme;
}

namespace Quillory::Sprigo::UI::Authoring {

struct AuthoredColour {
    std::string Text; // a role or "#RRGGBB[AA]"; empty: none
    bool empty() const { return Text.empty(); }
    engine::Color Resolve(const Look::Theme& theme) const;
    engine::Color Resolve() const;
};

struct AuthoredSprite {
    AuthoredSprite() = default;
    explicit AuthoredSprite(std::string key)
        : Key(std::move(key)) {}

    std::string Key; // empty: none
    bool empty() const { return Key.empty(); }
    // The sprite of the catalogue entry, loaded on first use; nullptr (logged) when there is none.
    std::shared_ptr<engine::Sprite> Resolve() const;

private:
    mutable std::shared_ptr<engine::Sprite> resolved_;
    mutable bool tried_ = false;
};

struct GradientStop {
    float Position = 0;
    AuthoredColour Colour;
};
BOOST_DESCRIBE_STRUCT(GradientStop, (), (Position, Colour))

struct AuthoredGradient {
    std::vector<GradientStop> Stops; // by position
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The stops as an engine gradient, their colours resolved.
    engine::Gradient Resolve(const Look::Theme& theme) const;
    // The colour at t in 0..1: the curve first, then between the two stops around it.
    engine::Color Evaluate(float t, const Look::Theme& theme) const;
};

struct AuthoredPrototype {
    std::string Name; // empty: none
    bool empty() const { return Name.empty(); }
    // A new tree of the prototype under parent; nullptr (logged) when no prototype has the name.
    engine::GameObject* Instantiate(engine::GameObject* parent) const;
};

} // namespace Quillory::Sprigo::UI::Authoring

template <> struct engine::json::JsonConverter<Quillory::Sprigo::UI::Authoring::AuthoredColour> {
    static void Read(const boost::json::value& json, Quillory::Sprigo::UI::Authoring::AuthoredColour& target);
    static boost::json::value Write(const Quillory::Sprigo::UI::Authoring::AuthoredColour& value) {
        return boost::json::value(value.Text);
    }
};
template <> struct engine::json::JsonConverter<Quillory::Sprigo::UI::Authoring::AuthoredSprite> {
    static void Read(const boost::json::value& json, Quillory::Sprigo::UI::Authoring::AuthoredSprite& target);
    static boost::json::value Write(const Quillory::Sprigo::UI::Authoring::AuthoredSprite& value) {
        return boost::json::value(value.Key);
    }
};
template <> struct engine::json::JsonConverter<Quillory::Sprigo::UI::Authoring::AuthoredGradient> {
    static void Read(const boost::json::value& json, Quillory::Sprigo::UI::Authoring::AuthoredGradient& target);
    static boost::json::value Write(const Quillory::Sprigo::UI::Authoring::AuthoredGradient&) { return nullptr; }
};
template <> struct engine::json::JsonConverter<Quillory::Sprigo::UI::Authoring::AuthoredPrototype> {
    static void Read(const boost::json::value& json, Quillory::Sprigo::UI::Authoring::AuthoredPrototype& target);
    static boost::json::value Write(const Quillory::Sprigo::UI::Authoring::AuthoredPrototype& value) {
        return boost::json::value(value.Name);
    }
};
