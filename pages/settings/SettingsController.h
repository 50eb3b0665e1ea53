// Loads the stored settings into the page's model when the page begins, applies every change the
// settings screen or the footer sends at once, stores on Save and restores the stored values on Cancel.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandResponse.h"
#include "framework/mvc/Controller.h"
#include "pages/settings/SettingsMessages.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "shell/viewport/ViewportMessages.h"
#include "views/common/SettingsViewModel.h"

#include <memory>

namespace Korvane {

// The declaration is enough here, since the class takes the record only by reference.
class SettingsDTO;

// Handlers change the model at once, and storing is a separate step. That is why Cancel has to
// load again, and why a new setting needs its place in Apply as well as a handler.
class SettingsController : public Framework::Controller {
    // A handler has to be named in this list as well as declared below. The commentary model is
    // optional, so code that uses it has to allow for null.
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SettingsViewModel),
                      VELLOCH_OPTIONAL(CommentaryViewModel),
                      VELLOCH_HANDLERS(HandleShowSettings, HandleSaveSettings, HandleCancelSettings,
                                       HandleTeamRadioVolume, HandleCommentaryVolume, HandleTeamRadioAutoPlay,
                                       HandleCommentaryEnabled, HandleHideStoppedCars, HandleHideBlueFlags,
                                       HandleSelectCommentaryStream, HandleAudioMuteInput, HandleViewportSize))

public:
    // Begin and End are a pair: the stream listener added in one is removed in the other.
    void Begin() override;
    void End() override;

    // Returns once the request is sent. The model changes when the answer arrives, so callers
    // can't count on fresh values right after the call.
    void LoadSettingsData();
    // Stores the model's current values, so changes have to be in the model before the call.
    void SaveSettingsData();

    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
    std::shared_ptr<Commentary::CommentaryViewModel> CommentaryViewModel;

private:
    using ResponsePtr = Commands::CommandResponsePtr;

    void LoadSettingsDataResult(const ResponsePtr& response);
    // Applies a default record, so the page does not stay without settings after a failed load.
    void LoadSettingsDataFailure(const ResponsePtr& response);
    void SaveSettingsDataResult(const ResponsePtr& response);
    void SaveSettingsDataFailure(const ResponsePtr& response);
    // The one place where a whole record enters the model, used for both loaded and default
    // values.
    void Apply(const SettingsDTO& settings);
    // May change the selected commentary in the model, but does not store that change.
    void HandleCommentaryStreamsChanged(const std::shared_ptr<Commentary::StreamList>& streams);

    void HandleShowSettings(const ShowSettingsMessage&);
    void HandleSaveSettings(const SaveSettingsMessage&);
    void HandleCancelSettings(const CancelSettingsMessage&);
    void HandleTeamRadioVolume(const TeamRadioVolumeChangedMessage& message);
    void HandleCommentaryVolume(const CommentaryVolumeChangedMessage& message);
    void HandleTeamRadioAutoPlay(const TeamRadioAutoPlayChangedMessage& message);
    void HandleCommentaryEnabled(const CommentaryEnabledChangedMessage& message);
    void HandleHideStoppedCars(const HideStoppedCarsChangedMessage& message);
    void HandleHideBlueFlags(const HideBlueFlagsChangedMessage& message);
    void HandleSelectCommentaryStream(const SelectCommentaryStreamMessage& message);
    void HandleAudioMuteInput(const AudioMuteInputMessage& message);
    void HandleViewportSize(const ViewportSizeChangedMessage& message);
};

} // namespace Korvane
