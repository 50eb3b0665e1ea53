/*
 * Copies the parts of a feed snapshot into the session model and then rebuilds the header's
 * progress from the model. New deltas and clock steps both end in the public UpdateSession, which
 * hands each part to a private overload. Progress comes last because it reads the type, part, laps
 * and remaining time just written. The private overloads use SessionModel without a null check and
 * rely on the public one having made it. Session info messages take a separate path that compares
 * session keys and may request a launch.
 */
#include "model/SessionController.h"

#include "engine/core/Format.h"
#include "feed/topics/EnumHelpers.h"
#include "feed/topics/ExtrapolatedClockExtensions.h"
#include "feed/topics/SessionInfoExtensions.h"
#include "feed/topics/SessionStatusExtensions.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/SessionConstants.h"
#include "shell/common/LaunchSessionCommandRequest.h"

namespace Korvane {

using Messaging::SendUsing;

void SessionController::HandleCurrentDeltaChanged(const StreamFeeds::CurrentDeltaChangedMessage& message) {
    UpdateSession(message.Delta.get());
}

// Applies the current snapshot again although the feed has sent nothing new: the remaining time
// depends on the playback time, so it has to be worked out anew as the clock moves.
void SessionController::HandleCurrentTimeChangedMessage(const CurrentTimeChangedMessage&) {
    if (OmbrixModel && OmbrixModel->Current()) UpdateSession(OmbrixModel->Current().get());
}

void SessionController::HandleSessionInfoChangedMessage(
    const StreamFeeds::SessionInfoChangedMessage& message) {
    if (!message.SessionInfo || !SessionModel || !SessionModel->IsLive()) return;
    // The first info to arrive in a live session is only stored; its Key is what later messages
    // are compared with.
    if (!SessionModel->SessionInfo()) {
        SessionModel->SetSessionInfo(message.SessionInfo);
        return;
    }
    // For the same session the model keeps the info object it already has, and the message's newer
    // one is dropped.
    if (SessionModel->SessionInfo()->Key == message.SessionInfo->Key) return;
    // Another session on the same feed: launch it with the same endpoints.
    auto relaunch = std::make_shared<ShellSessionInfoDTO>();
    relaunch->IsLive = true;
    if (const auto& current = SessionModel->ShellSessionInfo()) {
        relaunch->CdnBaseUrl = current->CdnBaseUrl;
        relaunch->SignalRUrl = current->SignalRUrl;
        relaunch->SignalRQS = current->SignalRQS;
        relaunch->CircuitUrl = current->CircuitUrl;
        relaunch->CircuitName = current->CircuitName;
        relaunch->OfficialName = current->OfficialName;
        relaunch->JwtToken = current->JwtToken;
        relaunch->YearImageUrl = current->YearImageUrl;
    }
    SendUsing(LaunchSessionCommandRequest::InstanceOf()->SetShellSessionInfo(relaunch), Dispatcher);
}

void SessionController::UpdateSession(const StreamFeeds::OmbrixData2* snapshot) {
    if (!snapshot || !SessionModel) return;
    if (snapshot->SessionInfo) UpdateSession(*snapshot->SessionInfo);
    if (snapshot->SessionStatus) UpdateSession(*snapshot->SessionStatus);
    if (snapshot->LapCount) UpdateSession(*snapshot->LapCount);
    if (snapshot->ExtrapolatedClock) UpdateSession(*snapshot->ExtrapolatedClock);
    // The page follows the session info on purpose: both can set the session part, and on a
    // qualifying page the page's own value is the one that stays. A part missing from the snapshot
    // leaves the model's earlier values in place.
    if (auto page = snapshot->TimingData()) UpdateSession(*page);
    // The result is stored even when it is null, which clears the progress cell.
    SessionModel->SetProgress(UpdateProgress(SessionProgressFactory::GetProgressForSession(
        SessionModel->SessionType(), SessionModel->Progress())));
}

void SessionController::UpdateSession(const StreamFeeds::SessionInfo& info) {
    SessionModel->SetSessionType(StreamFeeds::SessionInfoExtensions::GetSessionType(&info));
    // An absent, zero or negative number leaves the part as it was.
    if (info.Number && *info.Number > 0) SessionModel->SetSessionPart(*info.Number);
    SessionModel->SetSessionName(info.Name);
    if (!info.Meeting) return;
    if (const auto& country = info.Meeting->Country) {
        SessionModel->SetCountryTLA(country->Code).SetCountryName(country->Name);
    }
    if (const auto& circuit = info.Meeting->Circuit) SessionModel->SetCircuitName(circuit->ShortName);
}

void SessionController::UpdateSession(const StreamFeeds::SessionStatus& status) {
    SessionModel->SetStatus(StreamFeeds::SessionStatusExtensions::GetStatus(&status));
}

void SessionController::UpdateSession(const StreamFeeds::LapCount& laps) {
    SessionModel->SetCurrentLap(laps.CurrentLap).SetTotalLaps(laps.TotalLaps);
}

void SessionController::UpdateSession(const StreamFeeds::ExtrapolatedClock& clock) {
    engine::TimeSpan remaining = clock.Remaining;
    // A clock that is not extrapolating stands still, so its value is used as sent. The same holds
    // when the service or the playback model is absent.
    if (clock.Extrapolating && OmbrixService && PlaybackModel) {
        const engine::DateTime epoch = OmbrixService->Epoch();
        // No epoch yet (no processor): the clock as sent.
        if (epoch != engine::DateTime::MaxValue()) {
            // Playback time counts seconds from the epoch: with an epoch of 12:00:00 and a current
            // time of 90, now is 12:01:30.
            const engine::DateTime now =
                epoch + engine::TimeSpan::FromSeconds(PlaybackModel->GetCurrentTime());
            remaining = StreamFeeds::ExtrapolatedClockExtensions::GetRemaining(&clock, epoch, now);
        }
    }
    SessionModel->SetRemaining(remaining);
}

void SessionController::UpdateSession(const StreamFeeds::DriverPage& page) {
    if (const auto* qualifying = dynamic_cast<const StreamFeeds::DriverQualifyingPage*>(&page)) {
        SessionModel->SetSessionPart(qualifying->SessionPart);
    }
}

std::shared_ptr<SessionProgressVO>
SessionController::UpdateProgress(std::shared_ptr<SessionProgressVO> progress) {
    // Null, or a progress of neither kind, passes both casts and gives null.
    if (auto race = std::dynamic_pointer_cast<RaceSessionProgressVO>(progress))
        return UpdateRaceSessionProgress(race);
    if (auto timed = std::dynamic_pointer_cast<TimedSessionProgressVO>(progress))
        return UpdateProgressTimed(timed);
    return nullptr;
}

std::shared_ptr<SessionProgressVO>
SessionController::UpdateRaceSessionProgress(std::shared_ptr<RaceSessionProgressVO> progress) {
    // Both lap numbers are needed before a race shows progress. The dereference of TotalLaps below
    // depends on this check.
    if (!SessionModel->CurrentLap() || !SessionModel->TotalLaps()) return nullptr;
    progress->SetRemaining(SessionModel->RemainingDisplay());
    // Without a localisation controller the key itself serves as the pattern; it has no
    // placeholder, so the lap total does not appear.
    const std::string pattern =
        LocalisationController
            ? LocalisationController->LocaliseString(LOCALISATION_KEY_LAP_VALUE, RESOURCE_BUNDLE_COMPONENTS)
            : std::string(LOCALISATION_KEY_LAP_VALUE);
    progress->SetDescription(CurrentLap()).SetValue(engine::Format(pattern, *SessionModel->TotalLaps()));
    return progress;
}

std::shared_ptr<SessionProgressVO>
SessionController::UpdateProgressTimed(std::shared_ptr<TimedSessionProgressVO> progress) {
    progress->SetDescription(SessionModel->SessionShortName())
        .SetValue(SessionModel->RemainingDisplay())
        .SetDanger(SessionModel->Remaining() < engine::TimeSpan::FromSeconds(SessionConstants::DANGER_TIME));
    return progress;
}

std::string SessionController::CurrentLap() const {
    auto lap = SessionModel ? SessionModel->CurrentLap() : std::nullopt;
    return lap ? std::to_string(*lap) : std::string();
}

} // namespace Korvane
