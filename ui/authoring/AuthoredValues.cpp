/*
 * Reads authored colours, sprites, gradients and prototype names from JSON, and later turns them
 * into engine objects. The converters check the form and throw on bad input, while names are
 * looked up only on Resolve or Instantiate. A colour or gradient is resolved anew against a theme
 * at each call, whereas a sprite remembers its first outcome.
 */
#include "ui/authoring/AuthoredValues.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "ui/authoring/ColourText.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Authoring {

namespace {

// Relies on Mismatch not returning, since get_string needs a string; expected is the wording
// handed to it.
std::string ReadText(const boost::json::value& json, const char* expected) {
    if (!json.is_string()) engine::json::mapping_detail::Mismatch(expected, json);
    return std::string(json.get_string());
}

// Takes either a preset's name or an array of key objects.
engine::AnimationCurve ReadCurve(const boost::json::value& json) {
    if (json.is_string()) {
        const auto name = json.get_string();
        if (name == "Linear") return engine::AnimationCurve::Linear(0, 0, 1, 1);
        if (name == "EaseInOut") return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        throw engine::json::JsonException("", "unknown curve \"" + std::string(name) + "\" (Linear, EaseInOut or keys)");
    }
    if (!json.is_array()) engine::json::mapping_detail::Mismatch("a curve's name or keys", json);
    engine::AnimationCurve curve;
    for (const auto& key : json.get_array()) {
        if (!key.is_object()) engine::json::mapping_detail::Mismatch("a curve key", key);
        const auto& object = key.get_object();
        // A missing field counts as 0, so {"Time": 1, "Value": 1} is a key with both tangents 0.
        auto number = [&](const char* name) {
            const auto* found = object.if_contains(name);
            return found ? static_cast<float>(engine::json::mapping_detail::ReadDouble(*found)) : 0.0f;
        };
        curve.AddKey({number("Time"), number("Value"), number("InTangent"), number("OutTangent")});
    }
    // Reached with an empty array, which passes the loop without adding a key.
    if (curve.length() == 0) throw engine::json::JsonException("", "a curve needs at least one key");
    return curve;
}

} // namespace

engine::Color AuthoredColour::Resolve(const Look::Theme& theme) const {
    return theme.Colour(Text);
}

engine::Color AuthoredColour::Resolve() const {
    // The current theme is asked for at each call, so a colour resolved after a theme change
    // follows the new one.
    return Resolve(Look::Theme::Current());
}

std::shared_ptr<engine::Sprite> AuthoredSprite::Resolve() const {
    // A failed attempt also sets tried_, so later calls answer nullptr without searching or
    // logging again. Changing Key after the first attempt has no effect on the answer.
    if (tried_ || Key.empty()) return resolved_;
    tried_ = true;
    const auto& catalog = engine::Addressables::Catalog();
    const auto entry = std::find_if(catalog.begin(), catalog.end(), [&](const engine::CatalogEntry& each) {
        // The type must match as well, so an entry with the same key but another type is passed
        // over.
        return each.Key == Key && each.Type == "Sprite";
    });
    if (entry == catalog.end()) {
        engine::Log::Error("Sprite \"{0}\" is not in the catalogue", Key);
        return nullptr;
    }
    try {
        resolved_ = engine::TextureCache::LoadSprite(engine::Addressables::ContentFile(entry->File).string());
    } catch (const std::exception& e) {
        engine::Log::Error("Sprite \"{0}\" ({1}) refused: {2}", Key, entry->File, e.what());
    }
    // Covers a load that answered null without throwing as well as one that threw.
    if (!resolved_) engine::Log::Error("Sprite \"{0}\" ({1}) did not load", Key, entry->File);
    return resolved_;
}

engine::Gradient AuthoredGradient::Resolve(const Look::Theme& theme) const {
    std::vector<engine::GradientColorKey> colours;
    std::vector<engine::GradientAlphaKey> alphas;
    for (const GradientStop& stop : Stops) {
        const engine::Color colour = stop.Colour.Resolve(theme);
        colours.push_back({colour, stop.Position});
        // Colour and alpha go to the gradient as separate key lists, so each stop adds one key to
        // both at the same position.
        alphas.push_back({colour.a, stop.Position});
    }
    return engine::Gradient(std::move(colours), std::move(alphas));
}

engine::Color AuthoredGradient::Evaluate(float t, const Look::Theme& theme) const {
    // Clamping comes before the curve: t = 1.5 reads the curve at 1, which the default linear
    // curve maps to 1. The gradient is rebuilt on each call, so a caller with many samples does
    // better to keep the result of Resolve.
    return Resolve(theme).Evaluate(Curve.Evaluate(std::clamp(t, 0.0f, 1.0f)));
}

engine::GameObject* AuthoredPrototype::Instantiate(engine::GameObject* parent) const {
    // No name means no prototype was wanted, so this skips the registry and the error it would
    // log.
    if (Name.empty()) return nullptr;
    return PrototypeRegistry::Instantiate(Name, parent);
}

} // namespace Quillory::Sprigo::UI::Authoring

namespace Authoring = Quillory::Sprigo::UI::Authoring;

void engine::json::JsonConverter<Authoring::AuthoredColour>::Read(const boost::json::value& json,
                                                                  Authoring::AuthoredColour& target) {
    if (json.is_null()) {
        target.Text.clear();
        return;
    }
    const std::string text = Authoring::ReadText(json, "a colour's theme role or #RRGGBB[AA]");
    // Only text starting with # can be checked here; anything else is taken as a role name and
    // left for the theme to look up. Empty text passes and means none.
    if (!text.empty() && text.front() == '#' && !Authoring::ParseColourText(text))
        throw engine::json::JsonException("", "not a colour \"" + text + "\" (#RRGGBB or #RRGGBBAA)");
    target.Text = text;
}

void engine::json::JsonConverter<Authoring::AuthoredSprite>::Read(const boost::json::value& json,
                                                                  Authoring::AuthoredSprite& target) {
    // The whole value is reset, not just the key, so a sprite cached for the former key is dropped
    // and the new key gets its own attempt.
    target = {};
    if (json.is_null()) return;
    target.Key = Authoring::ReadText(json, "a sprite's catalogue key");
}

void engine::json::JsonConverter<Authoring::AuthoredGradient>::Read(const boost::json::value& json,
                                                                    Authoring::AuthoredGradient& target) {
    if (!json.is_object()) engine::json::mapping_detail::Mismatch("a gradient (Stops and Curve)", json);
    const auto& object = json.get_object();
    // Filled apart from target, so a throw on the stops or the curve leaves target as it was.
    Authoring::AuthoredGradient read;
    if (const auto* stops = object.if_contains("Stops")) engine::json::FromJson(*stops, read.Stops);
    if (read.Stops.empty()) throw engine::json::JsonException("Stops", "a gradient needs at least one stop");
    // Stops may be authored in any order; the stable sort keeps those at equal positions in their
    // written order.
    std::stable_sort(read.Stops.begin(), read.Stops.end(),
                     [](const auto& a, const auto& b) { return a.Position < b.Position; });
    // Without a Curve member the linear default stays.
    if (const auto* curve = object.if_contains("Curve")) read.Curve = Authoring::ReadCurve(*curve);
    target = std::move(read);
}

void engine::json::JsonConverter<Authoring::AuthoredPrototype>::Read(const boost::json::value& json,
                                                                     Authoring::AuthoredPrototype& target) {
    if (json.is_null()) {
        target.Name.clear();
        return;
    }
    target.Name = Authoring::ReadText(json, "a prototype's registered name");
}
