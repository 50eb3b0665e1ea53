// Loads the season's team asset ("team-<year>" of the session's start date) when it begins and on every
// change of the session information; the last load to complete wins.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModel.h"
#include "shell/resources/teams/TeamAssetDataModel.h"

#include <memory>

namespace Korvane {

class TeamAssetController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(SessionModel, TeamAssetDataModel))

public:
    void Begin() override;
    void End() override;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::TeamAssetDataModel> TeamAssetDataModel;

private:
    void HandleSessionInfoChanged(std::shared_ptr<StreamFeeds::SessionInfo> sessionInfo);
    void Load();

    // Expires when the controller ends, so a late completion changes nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvane
