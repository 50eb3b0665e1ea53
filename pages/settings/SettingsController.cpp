/*
 * Keeps the settings view model in step with the stored record and with the messages of the
 * settings screen. Loading and saving go out as command requests, and their answers come back
 * through the responders set on them. A loaded record reaches the model through Apply, while a
 * single change is written to the model by its own handler and is stored only when a save is
 * requested. Changes in the list of commentary streams also pass through here, to keep the
 * selected stream among those on offer.
 */
#include "pages/settings/SettingsController.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/commands/ICommand.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/settings/SettingsCommands.h"
#include "pages/settings/SettingsDTO.h"
#include "pages/settings/SettingsDTOTranslator.h"

namespace Korvane {

using Messaging::SendUsing;

void SettingsController::Begin() {
    Controller::Begin();
    // The listener is in place before the load is requested, so a stream list that changes while
    // the answer is pending is still noticed.
    if (CommentaryViewModel)
        CommentaryViewModel->CommentaryStreamsChanged.AddListener(this, &SettingsController::HandleCommentaryStreamsChanged);
    LoadSettingsData();
}

void SettingsController::End() {
    Controller::End();
    if (CommentaryViewModel)
        CommentaryViewModel->CommentaryStreamsChanged.RemoveListener(this,
                                                                     &SettingsController::HandleCommentaryStreamsChanged);
}

void SettingsController::LoadSettingsData() {
    auto request = LoadSettingsDataCommandRequest::InstanceOf();
    // Exactly one of two paths should follow: the result applies the stored record, the failure
    // applies the defaults. Both lambdas capture this, so the controller has to outlive the
    // pending request.
    request->SetResponder([this](const ResponsePtr& response) { LoadSettingsDataResult(response); },
                          [this](const ResponsePtr& response) { LoadSettingsDataFailure(response); });
    SendUsing(request, Dispatcher);
}

void SettingsController::SaveSettingsData() {
    auto request = SaveSettingsDataCommandRequest::InstanceOf();
    // The record is a translation of the model as it stands now. Without a model the request goes
    // out without a record, and SaveSettingsDataCommand answers that with a Failure.
    if (SettingsViewModel) request->SetSettings(SettingsDTOTranslator::Translate(*SettingsViewModel));
    request->SetResponder([this](const ResponsePtr& response) { SaveSettingsDataResult(response); },
                          [this](const ResponsePtr& response) { SaveSettingsDataFailure(response); });
    SendUsing(request, Dispatcher);
}

void SettingsController::LoadSettingsDataResult(const ResponsePtr& response) {
    // An unusable answer leaves the model as it is; only the failure path replaces its values with
    // defaults. The checks run left to right, so a null response is never dereferenced.
    if (!response || !response->Success() || !response->Data().has_value()) {
        engine::Log::Error("SettingsController.LoadSettingsDataResult: response is null OR response.Success is "
                           "false OR response.Data is null.");
        return;
    }
    // The cast yields null unless the data is exactly a SettingsDTO, so another type is logged and
    // not applied.
    const auto* settings = std::any_cast<SettingsDTO>(&response->Data());
    if (!settings) {
        engine::Log::Error("SettingsController.LoadSettingsDataResult: response.Data is not a SettingsDTO.");
        return;
    }
    Apply(*settings);
}

void SettingsController::LoadSettingsDataFailure(const ResponsePtr&) {
    // Unreadable stored settings: the defaults, rather than a page with silent audio and no commentary
    // whose next save would store those empty values.
    engine::Log::Error("SettingsController.LoadSettingsDataFailure");
    Apply(SettingsDTO{});
}

void SettingsController::SaveSettingsDataResult(const ResponsePtr& response) {
    if (!response || !response->Success()) {
        engine::Log::Error("SettingsController.SaveSettingsDataResult: response is null OR response.Success is false.");
        return;
    }
    engine::Log::Info("SettingsController.SaveSettingsDataResult: Save successful.");
}

void SettingsController::SaveSettingsDataFailure(const ResponsePtr&) {
    engine::Log::Error("SettingsController.SaveSettingsDataFailure");
}

// Overwrites the model's settings with the record's, including changes made on the screen but not
// saved; Cancel relies on this. The muted state is not among them, so it survives a load.
void SettingsController::Apply(const SettingsDTO& settings) {
    if (!SettingsViewModel) return;
    SettingsViewModel->SetTeamRadioVolume(settings.TeamRadioVolume)
        .SetCommentaryVolume(settings.CommentaryVolume)
        .SetTeamRadioAutoPlay(settings.TeamRadioAutoPlay)
        .SetCommentaryEnabled(settings.CommentaryEnabled)
        .SetSelectedCommentaryId(settings.SelectedCommentaryId)
        .SetHideStoppedCars(settings.HideStoppedCars)
        .SetHideBlueFlags(settings.HideBlueFlags)
        .SetViewportSize(settings.ViewportSize);
}

// Keeps the selected id if a stream in the list has it and otherwise falls back to the first
// stream. With streams a, b and c, a selected b stays b, while a selected x becomes a. The list is
// read from the view model, not from the argument.
void SettingsController::HandleCommentaryStreamsChanged(const std::shared_ptr<Commentary::StreamList>&) {
    if (!SettingsViewModel) return;
    const auto& streams = CommentaryViewModel ? CommentaryViewModel->Streams() : nullptr;
    std::string chosen;
    if (streams && !streams->empty()) {
        // The first stream is the fallback, and a null entry there gives an empty id. With no list
        // or an empty one, chosen stays empty too and the selection is cleared.
        chosen = streams->front() ? streams->front()->ID : std::string();
        for (const auto& stream : *streams)
            if (stream && SettingsViewModel->SelectedCommentaryId() == stream->ID) {
                chosen = stream->ID;
                break;
            }
    }
    SettingsViewModel->SetSelectedCommentaryId(chosen);
}

void SettingsController::HandleShowSettings(const ShowSettingsMessage&) {
    if (!SettingsViewModel) return;
    // Reloading before the screen is shown makes it start from the stored values.
    LoadSettingsData();
    SettingsViewModel->SetShowSettings(true);
}

void SettingsController::HandleSaveSettings(const SaveSettingsMessage&) {
    if (!SettingsViewModel) return;
    // The model is translated into the request before the screen is hidden. Hiding does not wait
    // for the answer, so a failed save shows up only in the log.
    SaveSettingsData();
    SettingsViewModel->SetShowSettings(false);
}

void SettingsController::HandleCancelSettings(const CancelSettingsMessage&) {
    if (!SettingsViewModel) return;
    // Changes were written to the model as they were made, so undoing them means loading the
    // stored record again.
    LoadSettingsData();
    SettingsViewModel->SetShowSettings(false);
}

void SettingsController::HandleTeamRadioVolume(const TeamRadioVolumeChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetTeamRadioVolume(message.Value());
}
void SettingsController::HandleCommentaryVolume(const CommentaryVolumeChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetCommentaryVolume(message.Value());
}
void SettingsController::HandleTeamRadioAutoPlay(const TeamRadioAutoPlayChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetTeamRadioAutoPlay(message.Value());
}
void SettingsController::HandleCommentaryEnabled(const CommentaryEnabledChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetCommentaryEnabled(message.Value());
}
void SettingsController::HandleHideStoppedCars(const HideStoppedCarsChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetHideStoppedCars(message.Value());
}
void SettingsController::HandleHideBlueFlags(const HideBlueFlagsChangedMessage& message) {
    if (SettingsViewModel) SettingsViewModel->SetHideBlueFlags(message.Value());
}
void SettingsController::HandleSelectCommentaryStream(const SelectCommentaryStreamMessage& message) {
    // A message without a stream is ignored, and the current selection stays.
    if (SettingsViewModel && message.Commentary()) SettingsViewModel->SetSelectedCommentaryId(message.Commentary()->ID);
}
void SettingsController::HandleAudioMuteInput(const AudioMuteInputMessage& message) {
    // Muting is kept apart from the two volumes, so their values are still there when the sound
    // returns.
    if (SettingsViewModel) SettingsViewModel->SetAudioMuted(message.Muted());
}
void SettingsController::HandleViewportSize(const ViewportSizeChangedMessage& message) {
    if (!SettingsViewModel) return;
    const auto& viewport = message.Viewport;
    // Only the viewport's name key is kept, not the viewport itself. No viewport becomes an empty
    // optional, which the record writes as JSON null.
    SettingsViewModel->SetViewportSize(viewport ? std::optional<std::string>(viewport->DisplayNameKey) : std::nullopt);
}

} // namespace Korvane
