// Turns the feed service's events into the playback clock's requests and the feed messages, and each
// change of the clock's time into one seek (a change that arrives while a seek answers is dropped).
// A singleton of the application context; main thread, except the delta handler of a live session,
// which only queues two messages.
#pragma once

#include "feed/streaming/OmbrixModel.h"
#include "feed/streaming/OmbrixService.h"
#include "framework/Framework.h"
#include "framework/commands/CommandResponse.h"
#include "framework/mvc/Controller.h"
#include "playback/clock/CurrentTimeChangedMessage.h"

#include <memory>

namespace StreamFeeds {

class OmbrixController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(Service, Model), VELLOCH_HANDLERS(HandleCurrentTimeChanged))

public:
    ~OmbrixController() override;

    void Begin() override;
    // Disposes the service (shut-down).
    void Stop();

    std::shared_ptr<OmbrixService> Service;
    std::shared_ptr<OmbrixModel> Model;

private:
    void HandleReset();
    void HandleKeyframe();
    void HandleDelta();
    void HandleCurrentTimeChanged(const Korvane::CurrentTimeChangedMessage& message);
    void UpdateCurrentDeltaResult(const Commands::CommandResponsePtr& response);
    void Detach();

    bool isLoading = false;
    bool _keyframeProcessed = false;
};

} // namespace StreamFeeds
