/*
 * Links the feed service to the playback clock in both directions. The first keyframe after a
 * reset initialises the clock, deltas extend its time range through the message queue, and each
 * clock change comes back as a seek whose snapshot goes into the model. Two flags steer this: one
 * lets a single keyframe through per reset, the other blocks a seek from starting inside another.
 */
#include "feed/streaming/OmbrixController.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "feed/streaming/DeltaLoadedMessage.h"
#include "feed/streaming/KeyframeLoadedMessage.h"
#include "feed/streaming/UpdateCurrentDeltaCommandRequest.h"
#include "framework/Framework.h"
#include "framework/commands/ICommand.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/clock/PlaybackRequests.h"

namespace StreamFeeds {

using Commands::CommandBase;
using Commands::CommandResponsePtr;
using Messaging::SendUsing;

OmbrixController::~OmbrixController() {
    Detach();
}

void OmbrixController::Begin() {
    Controller::Begin();
    if (!Service) return;
    // Detaching first keeps a repeated Begin from registering the handlers twice, which would run
    // each of them twice per event.
    Detach();
    Service->OnReset.AddListener(this, &OmbrixController::HandleReset);
    Service->OnKeyframe.AddListener(this, &OmbrixController::HandleKeyframe);
    Service->OnDelta.AddListener(this, &OmbrixController::HandleDelta);
}

void OmbrixController::Detach() {
    if (!Service) return;
    Service->OnReset.RemoveListener(this, &OmbrixController::HandleReset);
    Service->OnKeyframe.RemoveListener(this, &OmbrixController::HandleKeyframe);
    Service->OnDelta.RemoveListener(this, &OmbrixController::HandleDelta);
}

void OmbrixController::Stop() {
    if (Service) Service->Dispose();
}

void OmbrixController::HandleReset() {
    // Only this lets the next keyframe initialise the clock again. A plain reconnect after a hub
    // error does not raise OnReset, so a keyframe that follows it is logged and ignored.
    _keyframeProcessed = false;
}

void OmbrixController::HandleKeyframe() {
    if (_keyframeProcessed) {
        engine::Log::Warning("Keyframes being processed again");
        return;
    }
    _keyframeProcessed = true;
    if (!Model || !Service) return;
    const engine::DateTime epoch = Service->Epoch();
    std::shared_ptr<OmbrixData2> snapshot;
    if (!Service->Seek(epoch, snapshot)) {
        engine::Log::Error("Failed to seek for keyframe");
        return;
    }
    if (!snapshot) {
        engine::Log::Error("KeyFrame data was null");
        return;
    }
    // The clock's request is dispatched before the loaded message is queued, so listeners of that
    // message hear of the keyframe after the clock has been asked to take the epoch.
    SendUsing(Korvane::InitPlaybackModelCommandRequest::InstanceOf()->SetEpoc(epoch)->SetKeyframe(snapshot),
              Dispatcher);
    if (MessageQueue) MessageQueue->Add(KeyframeLoadedMessage::InstanceOf()->SetKeyframe(snapshot));
}

void OmbrixController::HandleDelta() {
    if (!Service || !MessageQueue) return;
    const engine::DateTime epoch = Service->Epoch();
    const engine::DateTime end = Service->End();
    // This can run on the incoming-data thread, so both messages go through the queue and not the
    // dispatcher. The new time range is queued ahead of the notice that data arrived.
    MessageQueue->Add(Korvane::UpdateDeltaTimeCommandRequest::InstanceOf()->SetEpoch(epoch)->SetEnd(end));
    MessageQueue->Add(DeltaLoadedMessage::InstanceOf());
}

void OmbrixController::HandleCurrentTimeChanged(const Korvane::CurrentTimeChangedMessage& message) {
    // The flag is set while the request below is being sent, so a time change raised from within
    // that send is dropped, not nested.
    if (isLoading || !Service) return;
    isLoading = true;
    // Playback time counts seconds from the epoch: a current time of 90 seeks to the epoch plus
    // one and a half minutes.
    const engine::DateTime utc = Service->Epoch() + engine::TimeSpan::FromSeconds(message.CurrentTime);
    auto request = UpdateCurrentDeltaCommandRequest::InstanceOf()->SetUTC(utc);
    request->SetResponder([this](const CommandResponsePtr& response) { UpdateCurrentDeltaResult(response); },
                          [this](const CommandResponsePtr&) {
                              isLoading = false;
                              engine::Log::Error("UpdateCurrentDeltaFault");
                          });
    SendUsing(request, Dispatcher);
    // Nothing mapped answered: the next tick may seek again.
    isLoading = false;
}

void OmbrixController::UpdateCurrentDeltaResult(const CommandResponsePtr& response) {
    // Cleared before the model is updated, because SetCurrent notifies its listeners before it
    // returns and a time change they cause may then seek.
    isLoading = false;
    if (!response || !response->Success()) {
        engine::Log::Error("UpdateCurrentDeltaResult success was false");
        return;
    }
    if (const auto* data = CommandBase::ResponseData<std::shared_ptr<OmbrixData2>>(response);
        data && *data && Model)
        Model->SetCurrent(*data);
}

} // namespace StreamFeeds
