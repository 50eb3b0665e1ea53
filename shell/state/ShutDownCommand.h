// Shut-down in a fixed order: forget the playback history, release the resource models, stop the clock,
// load the scene "Outro" and ask the host to close the module.
#pragma once

#include "feed/streaming/OmbrixController.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "playback/PlaybackController.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/common/PagesData.h"
#include "shell/resources/circuits/CircuitsDataModel.h"
#include "shell/resources/teams/TeamAssetDataModel.h"
#include "shell/resources/tyres/TyresConfigModel.h"
#include "ui/localisation/LocalisationModel.h"

#include <memory>

namespace Korvane {

class ApplicationShutDownCommandRequest : public Commands::RequestOf<ApplicationShutDownCommandRequest> {};

class ApplicationShutDownCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command,
                      VELLOCH_INJECT(PlaybackController, PlaybackModel, LocalisationModel, PagesDataModel,
                                     TemplatesDataModel),
                      VELLOCH_OPTIONAL(OmbrixController, CircuitsDataModel, TeamAssetDataModel,
                                       TyresConfigModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::PlaybackController> PlaybackController;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<StreamFeeds::OmbrixController> OmbrixController;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationModel> LocalisationModel;
    std::shared_ptr<Korvane::PagesDataModel> PagesDataModel;
    std::shared_ptr<Korvane::TemplatesDataModel> TemplatesDataModel;
    std::shared_ptr<Korvane::CircuitsDataModel> CircuitsDataModel;
    std::shared_ptr<Korvane::TeamAssetDataModel> TeamAssetDataModel;
    std::shared_ptr<Korvane::TyresConfigModel> TyresConfigModel;

private:
    // Asks the host to close the module, then ends with a result.
    void Close();
    void CloseWithoutOutro();
};

} // namespace Korvane
