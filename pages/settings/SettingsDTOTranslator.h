// The stored record of a settings model: its eight stored properties (not ShowSettings or AudioMuted).
#pragma once

#include "pages/settings/SettingsDTO.h"
#include "views/common/SettingsViewModel.h"

#include <memory>

namespace Korvane {

// The result shares nothing with the model: the record's strings, numbers and flags are copies, so
// later changes to the model do not reach it. It starts from the record's defaults, so a stored
// property without a line here would be saved with its default, whatever the model holds.
class SettingsDTOTranslator {
public:
    static std::shared_ptr<SettingsDTO> Translate(const SettingsViewModel& source) {
        auto settings = std::make_shared<SettingsDTO>();
        settings->ViewportSize = source.ViewportSize();
        settings->TeamRadioVolume = source.TeamRadioVolume();
        settings->CommentaryVolume = source.CommentaryVolume();
        settings->TeamRadioAutoPlay = source.TeamRadioAutoPlay();
        settings->CommentaryEnabled = source.CommentaryEnabled();
        settings->SelectedCommentaryId = source.SelectedCommentaryId();
        settings->HideStoppedCars = source.HideStoppedCars();
        settings->HideBlueFlags = source.HideBlueFlags();
        return settings;
    }
};

} // namespace Korvane
