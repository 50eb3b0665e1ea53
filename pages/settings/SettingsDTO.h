// The stored settings record, with the defaults a fresh record starts from. Stored as one JSON object
// whose members are the field names and "ID"; absent strings are written as null.
#pragma once

#include "framework/models/AbstractDTO.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvane {

class SettingsDTO : public Quillory::Common::Model::DTO::AbstractDTO {
public:
    std::optional<std::string> ViewportSize = DEFAULT_VIEWPORT_SIZE;
    float TeamRadioVolume = DEFAULT_TEAM_RADIO_VOLUME;
    float CommentaryVolume = DEFAULT_COMMENTARY_VOLUME;
    bool TeamRadioAutoPlay = DEFAULT_TEAM_RADIO_AUTO_PLAY;
    bool CommentaryEnabled = DEFAULT_COMMENTARY_ENABLED;
    bool HideStoppedCars = DEFAULT_HIDE_STOPPED_CARS;
    bool HideBlueFlags = DEFAULT_HIDE_BLUE_FLAGS;
    std::optional<std::string> SelectedCommentaryId;

    // The stored JSON text.
    std::string ToJson() const;
    // A record from stored text: none for "null"; members the text lacks keep their defaults, unknown
    // members are ignored. Throws engine::json::JsonException for text that is not a settings object.
    static std::optional<SettingsDTO> FromJson(std::string_view text);

private:
    static constexpr const char* DEFAULT_VIEWPORT_SIZE = "";
    static constexpr float DEFAULT_TEAM_RADIO_VOLUME = 0.7f;
    static constexpr float DEFAULT_COMMENTARY_VOLUME = 0.7f;
    static constexpr bool DEFAULT_TEAM_RADIO_AUTO_PLAY = true;
    static constexpr bool DEFAULT_COMMENTARY_ENABLED = true;
    static constexpr bool DEFAULT_HIDE_STOPPED_CARS = false;
    static constexpr bool DEFAULT_HIDE_BLUE_FLAGS = false;
};

} // namespace Korvane
