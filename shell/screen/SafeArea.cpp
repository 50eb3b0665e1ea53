/*
 * Turns the host's safe-area JSON into SafeAreaInsets, and orientation text into the enum. Parse
 * walks the document and leaves single values to the helpers, which throw on a value of the wrong
 * kind. One bad entry therefore ends the whole parse, and the caller gets no partial result.
 */
#include "shell/screen/SafeArea.h"

#include "engine/json/Json.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Korvane {

namespace {

// Takes the first match in iteration order, so of "top" and "Top" in one object the earlier wins.
// The pointer leads into the object and is valid only as long as that is.
const boost::json::value* Member(const boost::json::object& object, std::string_view name) {
    for (const auto& entry : object)
        if (engine::json::EqualsIgnoreCase(entry.key(), name)) return &entry.value();
    return nullptr;
}

// JSON numbers are held as one of three kinds, so each is tried in turn. A number written as a
// string is refused.
float Number(const boost::json::value& value, std::string_view what) {
    if (value.is_double()) return static_cast<float>(value.get_double());
    if (value.is_int64()) return static_cast<float>(value.get_int64());
    if (value.is_uint64()) return static_cast<float>(value.get_uint64());
    throw std::invalid_argument(std::string(what) + " is not a number");
}

Margins ReadMargins(const boost::json::value& value) {
    if (!value.is_object()) throw std::invalid_argument("SafeAreaInsets must be an object");
    const auto& object = value.get_object();
    // An absent or null side counts as 0, while any other value that is no number throws with the
    // side's name.
    auto side = [&](std::string_view name) {
        const auto* found = Member(object, name);
        return found && !found->is_null() ? Number(*found, name) : 0.0f;
    };
    // This is the constructor's order (top, right, bottom, left), which differs from the order in
    // which Margins declares its fields.
    return {side("top"), side("right"), side("bottom"), side("left")};
}

// A number has to be held as a signed integer from 0 to 5; a double is refused even when it is
// whole, and so is null.
engine::ScreenOrientation ReadOrientation(const boost::json::value& value) {
    if (value.is_string()) return ParseScreenOrientation(value.get_string());
    if (value.is_int64() && value.get_int64() >= 0 && value.get_int64() <= 5) {
        return static_cast<engine::ScreenOrientation>(value.get_int64());
    }
    throw std::invalid_argument("ScreenOrientation is not an orientation");
}

} // namespace

engine::ScreenOrientation ParseScreenOrientation(std::string_view text) {
    static constexpr std::pair<std::string_view, engine::ScreenOrientation> names[] = {
        {"Unknown", engine::ScreenOrientation::Unknown},
        {"Portrait", engine::ScreenOrientation::Portrait},
        {"PortraitUpsideDown", engine::ScreenOrientation::PortraitUpsideDown},
        {"LandscapeLeft", engine::ScreenOrientation::LandscapeLeft},
        {"Landscape", engine::ScreenOrientation::Landscape},
        {"LandscapeRight", engine::ScreenOrientation::LandscapeRight},
        {"AutoRotation", engine::ScreenOrientation::AutoRotation},
    };
    // Names match by exact case, unlike the document's keys.
    for (const auto& [name, value] : names)
        if (name == text) return value;
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check demands that the whole text is the number: "3" passes, "3x" stops at the x and
    // throws, and "7" is out of range.
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= 5) {
        return static_cast<engine::ScreenOrientation>(number);
    }
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

SafeAreaInsets SafeAreaInsets::Parse(std::string_view json) {
    boost::json::value document;
    std::string error;
    if (!engine::json::TryParse(json, document, &error)) throw std::invalid_argument("not JSON: " + error);
    if (!document.is_object()) throw std::invalid_argument("the safe-area document is not an object");
    SafeAreaInsets insets;
    const auto& object = document.get_object();
    if (const auto* multiplier = Member(object, "PixelsMultiplier"); multiplier && !multiplier->is_null()) {
        insets.PixelsMultiplier = Number(*multiplier, "PixelsMultiplier");
    }
    const auto* orientations = Member(object, "Orientations");
    if (!orientations || orientations->is_null()) return insets;
    if (!orientations->is_array()) throw std::invalid_argument("Orientations is not an array");
    // From here the list exists even if it stays empty, whereas an absent or null key leaves the
    // optional unset.
    insets.Orientations.emplace();
    for (const auto& entry : orientations->get_array()) {
        if (!entry.is_object()) throw std::invalid_argument("an Orientations entry is not an object");
        SafeAreaDTO dto;
        // Without this key the entry keeps Unknown.
        if (const auto* orientation = Member(entry.get_object(), "ScreenOrientation")) {
            dto.ScreenOrientation = ReadOrientation(*orientation);
        }
        if (const auto* margins = Member(entry.get_object(), "SafeAreaInsets"))
            dto.SafeAreaInsets = ReadMargins(*margins);
        // Entries keep the document's order, and several for one orientation are all stored.
        insets.Orientations->push_back(dto);
    }
    return insets;
}

} // namespace Korvane
