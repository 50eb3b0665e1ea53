/*
 * Keeps the team asset model filled with the season of the session's start year. Begin() loads at
 * once for a session that is already known and listens for later changes, each of which starts
 * another load. End() stops listening and drops the flag that pending completions check.
 */
#include "shell/resources/teams/TeamAssetController.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "shell/addressable/DisposableHandle.h"

namespace Korvane {

void TeamAssetController::Begin() {
    Controller::Begin();
    // End() drops the flag, so a controller that begins again needs a new one; otherwise its
    // completions would find it expired and discard their season.
    alive = std::make_shared<bool>(true);
    if (SessionModel)
        SessionModel->OnSessionInfoChanged.AddListener(this, &TeamAssetController::HandleSessionInfoChanged);
    Load();
}

void TeamAssetController::End() {
    Controller::End();
    if (SessionModel)
        SessionModel->OnSessionInfoChanged.RemoveListener(this,
                                                          &TeamAssetController::HandleSessionInfoChanged);
    alive.reset();
}

void TeamAssetController::HandleSessionInfoChanged(std::shared_ptr<StreamFeeds::SessionInfo>) {
    Load();
}

void TeamAssetController::Load() {
    const auto info = SessionModel ? SessionModel->SessionInfo() : nullptr;
    // Without a start date there is no year to ask for, and the model keeps the season it has.
    if (!info || !info->StartDate || !TeamAssetDataModel) return;
    const int year = info->StartDate->Year();
    engine::Log::Info("Loading team for {0}", year);
    try {
        auto load = engine::Addressables::LoadAssetAsync(engine::Format("team-{0}", year));
        // The completion captures the data model and the flag but not the controller, so it can't
        // reach a controller that is gone.
        load->OnCompleted([living = std::weak_ptr<bool>(alive), model = TeamAssetDataModel](auto& op) {
            auto load = engine::CompletedAs<engine::AssetLoadOperation>(op);
            if (living.expired()) return;
            auto season = load->succeeded() && !load->result().empty()
                              ? std::dynamic_pointer_cast<SeasonTeamsAssets>(load->result().front())
                              : nullptr;
            if (!season) {
                engine::Log::Warning("Failed to load teams {0}",
                                     load->succeeded() ? "not a season" : load->error());
                load->Release();
                return;
            }
            // The model takes over the load before the season is announced to its listeners.
            model->AddDependancy(std::make_shared<DisposableHandle>(load));
            model->SetSeasonTeamsAssets(season);
        });
    } catch (const std::exception& e) {
        engine::Log::Warning("Failed to load teams {0}", e.what());
    }
}

} // namespace Korvane
