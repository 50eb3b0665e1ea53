/*
 * Holds the current season and caches load handles rather than finished sprites, so a caller may
 * be given a load that is still running and must wait for its completion. Callers don't release
 * these handles; Dispose() does so for all of them.
 */
#include "shell/resources/teams/TeamAssetDataModel.h"

#include "engine/core/Log.h"

namespace Korvane {

namespace {

// A running load reads as "None", so it isn't mistaken for a failed one.
const char* Status(const engine::AssetLoadOperation& load) {
    if (!load.isDone()) return "None";
    return load.succeeded() ? "Succeeded" : "Failed";
}

} // namespace

void TeamAssetDataModel::SetSeasonTeamsAssets(std::shared_ptr<Korvane::SeasonTeamsAssets> value) {
    seasonTeamsAssets = std::move(value);
    // The event carries no value, so the season has to be stored first for listeners to read it
    // back.
    OnSeasonTeamAssetsChanged.Invoke();
}

engine::ResourceLocationsHandle TeamAssetDataModel::GetDriverImageLocationsAsync() {
    if (!locations || !locations->valid())
        locations = engine::Addressables::LoadResourceLocationsAsync("driverimage", "Sprite");
    return locations;
}

engine::AssetLoadHandle
TeamAssetDataModel::GetDriverImageFromLocationAsync(const engine::CatalogEntry& location) {
    // The lookup inserts an empty handle for a new key, which the next line fills. Later requests
    // for that key get the same load, whether it succeeded or not.
    auto& handle = sprites[location.Key];
    if (!handle) handle = engine::Addressables::LoadAssetAsync(location.Key);
    return handle;
}

void TeamAssetDataModel::Dispose(bool disposing) {
    DisposableAbstractModel::Dispose(disposing);
    engine::Log::Info("disposing Team model");
    if (!sprites.empty()) {
        engine::Log::Info("{0} drivers", sprites.size());
        for (auto& [key, handle] : sprites) {
            // A handle whose count is already zero is logged but not released again.
            const bool valid = handle->referenceCount() > 0;
            engine::Log::Info("driver: {0} done:{1} status:{2} valid:{3}", key, handle->isDone(),
                              Status(*handle), valid);
            if (valid) handle->Release();
        }
        sprites.clear();
    }
    if (locations && locations->valid()) locations->Release();
    locations.reset();
    seasonTeamsAssets.reset();
}

} // namespace Korvane
