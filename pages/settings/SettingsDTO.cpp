/*
 * Converts the settings record to and from JSON text. Writing puts out each member by name;
 * reading starts from a default record and overwrites the members it finds, with the Read overload
 * for the member's type checking the value. A member of the wrong type throws and no record is
 * returned.
 */
#include "pages/settings/SettingsDTO.h"

#include "engine/json/Json.h"

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

namespace Korvane {

namespace {

boost::json::value OptionalText(const std::optional<std::string>& text) {
    return text ? boost::json::value(*text) : boost::json::value(nullptr);
}

// Null is a valid value here and clears the text, whereas the overloads for numbers and flags
// reject it.
void Read(const boost::json::value& json, std::optional<std::string>& target) {
    if (json.is_null()) target.reset();
    else if (json.is_string()) target = std::string(json.get_string());
    else throw engine::json::JsonException("a settings text member holds no text");
}
void Read(const boost::json::value& json, float& target) {
    // Whole numbers count as well, so a stored 1 reads as 1.0. The range is not checked.
    if (!json.is_number()) throw engine::json::JsonException("a settings volume is no number");
    target = static_cast<float>(json.to_number<double>());
}
void Read(const boost::json::value& json, bool& target) {
    if (!json.is_bool()) throw engine::json::JsonException("a settings flag is not true or false");
    target = json.get_bool();
}

// A missing member leaves the target at its default, so text stored without a newer setting still
// loads. The overload is picked by the target's exact type, and one for another built-in type has
// to stand above this template to be found.
template <class T> void ReadMember(const boost::json::object& object, std::string_view name, T& target) {
    if (const auto* member = object.if_contains(name)) Read(*member, target);
}

} // namespace

std::string SettingsDTO::ToJson() const {
    boost::json::object object;
    object["ViewportSize"] = OptionalText(ViewportSize);
    // The float is widened to a double, so 0.1 is written with extra digits, but the cast on
    // reading gives the same float back.
    object["TeamRadioVolume"] = TeamRadioVolume;
    object["CommentaryVolume"] = CommentaryVolume;
    object["TeamRadioAutoPlay"] = TeamRadioAutoPlay;
    object["CommentaryEnabled"] = CommentaryEnabled;
    object["HideStoppedCars"] = HideStoppedCars;
    object["HideBlueFlags"] = HideBlueFlags;
    object["SelectedCommentaryId"] = OptionalText(SelectedCommentaryId);
    // An empty id is written as null; FromJson turns null or a missing id back into an empty
    // string.
    object["ID"] = ID.empty() ? boost::json::value(nullptr) : boost::json::value(ID);
    return boost::json::serialize(object);
}

std::optional<SettingsDTO> SettingsDTO::FromJson(std::string_view text) {
    const boost::json::value json = engine::json::Parse(text);
    // JSON null means that there is no record, which is not an error; any other value that is not
    // an object throws.
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw engine::json::JsonException("the stored settings are not an object");
    const auto& object = json.get_object();
    SettingsDTO settings;
    ReadMember(object, "ViewportSize", settings.ViewportSize);
    ReadMember(object, "TeamRadioVolume", settings.TeamRadioVolume);
    ReadMember(object, "CommentaryVolume", settings.CommentaryVolume);
    ReadMember(object, "TeamRadioAutoPlay", settings.TeamRadioAutoPlay);
    ReadMember(object, "CommentaryEnabled", settings.CommentaryEnabled);
    ReadMember(object, "HideStoppedCars", settings.HideStoppedCars);
    ReadMember(object, "HideBlueFlags", settings.HideBlueFlags);
    ReadMember(object, "SelectedCommentaryId", settings.SelectedCommentaryId);
    // ID is a plain string, so it is read through an optional to accept the null that ToJson
    // writes.
    std::optional<std::string> id;
    ReadMember(object, "ID", id);
    settings.ID = id.value_or("");
    return settings;
}

} // namespace Korvane
