// The loaded season of teams, and the headshot sprites loaded for it, shared by every lookup: the
// location list of "driverimage" is loaded once and each sprite once per location. Main thread only.
#pragma once

#include "engine/assets/Addressables.h"
#include "engine/core/Event.h"
#include "framework/models/DisposableAbstractModel.h"
#include "shell/resources/teams/TeamAssets.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Korvane {

class TeamAssetDataModel : public Quillory::Common::Model::DisposableAbstractModel {
public:
    TeamAssetDataModel() { sprites.reserve(30); }

    const std::shared_ptr<Korvane::SeasonTeamsAssets>& SeasonTeamsAssets() const { return seasonTeamsAssets; }
    // Raises OnSeasonTeamAssetsChanged every time.
    void SetSeasonTeamsAssets(std::shared_ptr<Korvane::SeasonTeamsAssets> value);

    // The location list of the headshot sprites, loaded on first use and kept while valid.
    engine::ResourceLocationsHandle GetDriverImageLocationsAsync();
    // The sprite load of a location, started on its first request.
    engine::AssetLoadHandle GetDriverImageFromLocationAsync(const engine::CatalogEntry& location);

    engine::Event<> OnSeasonTeamAssetsChanged;

    using DisposableAbstractModel::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<Korvane::SeasonTeamsAssets> seasonTeamsAssets;
    engine::ResourceLocationsHandle locations;
    std::unordered_map<std::string, engine::AssetLoadHandle> sprites;
};

} // namespace Korvane
