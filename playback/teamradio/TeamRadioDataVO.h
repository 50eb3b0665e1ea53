// Team-radio captures as footer notifications that are also playable clips, rebuilt per snapshot
// while keeping the objects of captures already known (their clip, play state and progress live on).
#pragma once

#include "feed/processor/OmbrixDataProcessor2.h"
#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "model/SessionModel.h"
#include "playback/audio/AudioViewData.h"
#include "playback/notifications/NotificationDataVO.h"

namespace Korvane::TeamRadio {

class TeamRadioDataVO
    : public Quillory::Common::Model::VO::ValueObjectOf<TeamRadioDataVO, Notification::NotificationDataVO>,
      public Audio::AudioViewData {
public:
    engine::Event<const std::string&> OnRacingNumberChanged;
    engine::Event<const std::string&> OnDriverNameChanged;
    engine::Event<const std::string&> OnTeamNameChanged;

    // "{racing number}.{local ticks}.{index + 1}".
    static std::string GenerateId(std::string_view racingNumber, engine::DateTime time, int index);

    const std::string& RacingNumber() const { return _racingNumber; }
    const std::string& DriverName() const { return _driverName; }
    const std::string& TeamName() const { return _teamName; }
    // Empty when the capture's address was refused.
    const std::string& Url() const override { return _url; }

    TeamRadioDataVO& SetRacingNumber(std::string_view value, int index);
    TeamRadioDataVO& SetDriverName(std::string_view value);
    TeamRadioDataVO& SetTeamName(std::string_view value);
    TeamRadioDataVO& SetTime(engine::DateTime value, int index);
    TeamRadioDataVO& SetUrl(std::string_view value) {
        _url.assign(value);
        return *this;
    }

protected:
    // A seek on a clip is a fraction of it: the total duration is dropped.
    bool KeepsTotalDuration() const override { return false; }

private:
    std::string _racingNumber;
    std::string _driverName;
    std::string _teamName;
    std::string _url;
};

using TeamRadioDataVOPtr = std::shared_ptr<TeamRadioDataVO>;
using TeamRadioList = std::vector<TeamRadioDataVOPtr>;

class UpdateTeamRadioDataCommandRequest
    : public Notification::NotificationDataRequestOf<UpdateTeamRadioDataCommandRequest> {
public:
    std::shared_ptr<TeamRadioList> TeamRadioData;
    UpdateTeamRadioDataCommandRequest& SetTeamRadioData(std::shared_ptr<TeamRadioList> value) {
        TeamRadioData = std::move(value);
        return *this;
    }
};

// Answers a std::shared_ptr<TeamRadioList> in capture order.
class UpdateTeamRadioDataCommand : public Commands::Generic::Command<UpdateTeamRadioDataCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<UpdateTeamRadioDataCommandRequest>,
                      VELLOCH_OPTIONAL(SessionModel, OmbrixDataProcessor2))

public:
    void Execute(const std::shared_ptr<UpdateTeamRadioDataCommandRequest>& request) override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> OmbrixDataProcessor2;

private:
    TeamRadioDataVOPtr TranslateTeamRadioData(const StreamFeeds::OmbrixData2* snapshot,
                                              const StreamFeeds::TeamRadio::Capture& capture,
                                              int index) const;
};

} // namespace Korvane::TeamRadio
