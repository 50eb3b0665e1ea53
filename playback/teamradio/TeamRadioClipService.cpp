/*
 * Fetches a radio clip in a routine, so the caller does not wait, and reports through the
 * responder. GetTeamRadioClip starts LoadTeamRadioClip on the Runner; that routine waits for the
 * request, checks the clip and sends either a result or a fault.
 */
#include "playback/teamradio/TeamRadioClipService.h"

#include "engine/audio/AudioClipRequest.h"
#include "engine/core/Log.h"

namespace Korvane::TeamRadio {

void TeamRadioClipService::GetTeamRadioClip(const std::string& url, const ResponderPtr& responder) {
    if (Runner) Runner->RunThread(LoadTeamRadioClip(url, responder));
}

std::shared_ptr<engine::AudioClipRequest> TeamRadioClipService::RequestClip(const std::string& url) {
    return engine::AudioClipRequest::Get(url, engine::AudioType::MPEG, DownloadTimeoutDuration);
}

// The arguments are taken by value because the routine goes on after the caller has returned, when
// references to its strings could dangle.
engine::Routine TeamRadioClipService::LoadTeamRadioClip(std::string url, ResponderPtr responder) {
    const auto request = RequestClip(url);
    // A destructor covers each way out, including both co_return lines, so a new exit needs no
    // Dispose of its own. It also runs after the answer has been sent.
    struct Release {
        std::shared_ptr<engine::AudioClipRequest> request;
        ~Release() { request->Dispose(); }
    } release{request}; // in every case, also when the routine is stopped
    co_await engine::WaitUntil([&request] { return request->isDone(); });
    const auto clip = request->clip();
    if (!clip) {
        SendFault(responder, std::any(request->error()));
        co_return;
    }
    co_await engine::WaitUntil([&clip] { return clip->loadState() != engine::AudioDataLoadState::Unloaded; });
    // Only a clip in the Loaded state is handed over; another state is logged and answered as a
    // fault.
    if (clip->loadState() == engine::AudioDataLoadState::Loaded) {
        SendResult(responder, std::any(clip));
        co_return;
    }
    engine::Log::Error("Failed to load clip {0}", engine::ToString(clip->loadState()));
    SendFault(responder, std::any(request->error()));
}

} // namespace Korvane::TeamRadio
