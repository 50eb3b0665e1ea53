// Race control messages of a snapshot as notification items in feed order, reusing the items of the
// previous list by identity; blue flags are left out when the user hides them.
#pragma once

#include "feed/processor/OmbrixDataProcessor2.h"
#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "model/SessionModel.h"
#include "playback/rcm/RCMDataVO.h"

namespace Korvane::RCM {

// What the race control list reads of the user's settings.
class IRaceControlSettings {
public:
    virtual ~IRaceControlSettings() = default;
    virtual bool HideBlueFlags() const = 0;
};

class UpdateRCMDataCommandRequest
    : public Notification::NotificationDataRequestOf<UpdateRCMDataCommandRequest> {
public:
    std::shared_ptr<std::vector<RCMDataVOPtr>> RCMData;
    UpdateRCMDataCommandRequest& SetRCMData(std::shared_ptr<std::vector<RCMDataVOPtr>> value) {
        RCMData = std::move(value);
        return *this;
    }
};

class UpdateRCMDataCommand : public Commands::Generic::Command<UpdateRCMDataCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<UpdateRCMDataCommandRequest>,
                      VELLOCH_OPTIONAL(SettingsViewModel, SessionModel, OmbrixDataProcessor2))

public:
    // Answers a std::shared_ptr<std::vector<RCMDataVOPtr>>.
    void Execute(const std::shared_ptr<UpdateRCMDataCommandRequest>& request) override;
    int GetLap(const StreamFeeds::RaceControlMessages::Rcm& message) const;

    std::shared_ptr<IRaceControlSettings> SettingsViewModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> OmbrixDataProcessor2;
};

} // namespace Korvane::RCM
