// The settings as the race-control list and the commentary list read them: those lists sit below the
// pages, so they name small interfaces of their own, served here from the page's settings model.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "playback/rcm/UpdateRCMDataCommand.h"
#include "views/common/SettingsViewModel.h"

#include <memory>

namespace Korvane {

class RaceControlSettingsReader : public RCM::IRaceControlSettings, public Framework::Model {
    VELLOCH_CONFIGURE(Model, VELLOCH_INJECT(SettingsViewModel))

public:
    bool HideBlueFlags() const override { return SettingsViewModel && SettingsViewModel->HideBlueFlags(); }

    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
};

class CommentarySettingsReader : public Commentary::ICommentarySettings, public Framework::Model {
    VELLOCH_CONFIGURE(Model, VELLOCH_INJECT(SettingsViewModel))

public:
    std::string SelectedCommentaryId() const override {
        return SettingsViewModel ? SettingsViewModel->SelectedCommentaryId().value_or("") : std::string();
    }

    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
};

} // namespace Korvane
