// Keeps the session model in step with the feed: copies type, part, name, status, laps, remaining time
// and meeting names from every snapshot and clock step, fills the header's progress cell, and relaunches
// a live session when the feed switches to another session. A singleton of the application context, so
// its snapshot handler runs before those of the session page.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "feed/processor/SessionInfoChangedMessage.h"
#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/IOmbrixService.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModel.h"
#include "playback/clock/CurrentTimeChangedMessage.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/localisation/LocalisationController.h"

#include <memory>
#include <string>

namespace Korvane {

class SessionController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller,
                      VELLOCH_INJECT(SessionModel, PlaybackModel, OmbrixService, OmbrixModel,
                                     LocalisationController),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChanged, HandleCurrentTimeChangedMessage,
                                       HandleSessionInfoChangedMessage))

public:
    static constexpr const char* RESOURCE_BUNDLE_COMPONENTS = "Components";
    static constexpr const char* LOCALISATION_KEY_LAP_VALUE = "Components.SessionInfo.Race.Lap.Value";

    void UpdateSession(const StreamFeeds::OmbrixData2* snapshot);
    // The model's current lap as text; empty when it has none.
    std::string CurrentLap() const;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<StreamFeeds::IOmbrixService> OmbrixService;
    std::shared_ptr<StreamFeeds::OmbrixModel> OmbrixModel;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> LocalisationController;

private:
    void HandleCurrentDeltaChanged(const StreamFeeds::CurrentDeltaChangedMessage& message);
    void HandleCurrentTimeChangedMessage(const CurrentTimeChangedMessage& message);
    void HandleSessionInfoChangedMessage(const StreamFeeds::SessionInfoChangedMessage& message);

    void UpdateSession(const StreamFeeds::SessionInfo& info);
    void UpdateSession(const StreamFeeds::SessionStatus& status);
    void UpdateSession(const StreamFeeds::LapCount& laps);
    void UpdateSession(const StreamFeeds::ExtrapolatedClock& clock);
    void UpdateSession(const StreamFeeds::DriverPage& page);
    std::shared_ptr<SessionProgressVO> UpdateProgress(std::shared_ptr<SessionProgressVO> progress);
    std::shared_ptr<SessionProgressVO>
    UpdateRaceSessionProgress(std::shared_ptr<RaceSessionProgressVO> progress);
    std::shared_ptr<SessionProgressVO> UpdateProgressTimed(std::shared_ptr<TimedSessionProgressVO> progress);
};

} // namespace Korvane
