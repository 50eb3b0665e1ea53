/*
 * Finds a driver's headshot through a chain of fallbacks and relays season changes to subscribers.
 * GetDriverSprite() takes the headshot's name from the loaded season, FromLocations() looks for a
 * catalogue key containing it, and FromSprite() answers with the loaded sprite; when a step fails,
 * FromAddress() fetches the picture from the given address instead. Once the service is gone,
 * waits on catalogue loads end silently and their responder gets no answer.
 */
#include "shell/resources/teams/TeamAssetService.h"

#include "engine/core/Log.h"

namespace Korvane {

namespace {

using SpriteResponderPtr = std::shared_ptr<TeamAssetService::SpriteResponder>;

void Answer(const SpriteResponderPtr& responder, std::shared_ptr<engine::Sprite> sprite) {
    if (responder && responder->Result) responder->Result(sprite);
}

void Fault(const SpriteResponderPtr& responder, const std::any& reason) {
    if (responder && responder->Fault) responder->Fault(reason);
}

// Runs `then` now when the operation is done, else when it completes, unless the service is gone.
template <class Operation, class Then>
void WhenDone(const std::shared_ptr<Operation>& operation, const std::weak_ptr<bool>& living, Then then) {
    operation->OnCompleted([living, then = std::move(then)](engine::AsyncOperation&) {
        if (!living.expired()) then();
    });
}

} // namespace

TeamAssetService::~TeamAssetService() {
    // The data model is shared and may outlive this service, so it must not keep a listener
    // pointing here. After Dispose() this call does nothing.
    Listen(false);
}

std::shared_ptr<TeamAsset> TeamAssetService::GetTeamAsset(const std::string& teamName) const {
    const auto season = TeamAssetDataModel ? TeamAssetDataModel->SeasonTeamsAssets() : nullptr;
    if (teamName.empty()) {
        engine::Log::Warning("team name empty");
        return nullptr;
    }
    if (!season) {
        engine::Log::Warning("no seasons");
        return nullptr;
    }
    if (season->Teams.empty()) {
        engine::Log::Warning("no teams");
        return nullptr;
    }
    // Names are compared exactly, including case.
    for (const auto& team : season->Teams)
        if (team && team->TeamName == teamName) return team;
    engine::Log::Warning("Failed to load team {0}", teamName);
    return nullptr;
}

std::optional<std::string> TeamAssetService::HeadshotName(const std::string& teamName,
                                                          const std::string& racingNumber,
                                                          const std::string& tla) const {
    // Checked before GetTeamAsset(), which would log a warning for an empty name.
    if (teamName.empty()) return std::nullopt;
    const auto team = GetTeamAsset(teamName);
    if (!team) return std::nullopt;
    for (const auto& driver : team->Drivers) {
        // An asset with an empty TLA matches on the racing number alone: number "7" with no TLA
        // fits any tla passed with "7", while number "7" with TLA "ABC" fits only "ABC".
        if (driver && driver->RacingNumber == racingNumber && (driver->TLA.empty() || driver->TLA == tla))
            return driver->headshotName;
    }
    return std::nullopt;
}

void TeamAssetService::GetDriverSprite(const std::string& teamName, const std::string& racingNumber,
                                       const std::string& tla, const std::string& url,
                                       std::shared_ptr<SpriteResponder> responder) {
    // Faults even when an address is given, because the season decides whether a content sprite
    // comes first. A caller can ask again once the season change is announced.
    if (!TeamAssetDataModel || !TeamAssetDataModel->SeasonTeamsAssets())
        return Fault(responder, std::string("not loaded yet"));
    if (const auto headshot = HeadshotName(teamName, racingNumber, tla))
        return FromLocations(*headshot, tla, url, responder);
    if (!url.empty()) return FromAddress(url, responder);
    engine::Log::Warning("No headshot for {0}", tla);
    Fault(responder, std::string("no headshot"));
}

void TeamAssetService::FromLocations(const std::string& headshot, const std::string& tla,
                                     const std::string& url, const SpriteResponderPtr& responder) {
    auto locations = TeamAssetDataModel->GetDriverImageLocationsAsync();
    // The strings are captured by value because the list may arrive long after the caller's
    // arguments are gone.
    WhenDone(locations, alive, [this, locations, headshot, tla, url, responder] {
        if (!locations->succeeded()) {
            engine::Log::Info("Failed to load location for {0} {1}", tla, locations->error());
            return FromAddress(url, responder);
        }
        for (const auto& location : locations->result()) {
            // The name may stand anywhere in the key, and the first such key in list order wins:
            // "abc01" matches "heads/abc01.png".
            if (location.Key.find(headshot) == std::string::npos) continue;
            auto sprite = TeamAssetDataModel->GetDriverImageFromLocationAsync(location);
            return WhenDone(sprite, alive, [this, sprite, headshot, url, responder] {
                FromSprite(sprite, headshot, url, responder);
            });
        }
        engine::Log::Warning("failed to find headshot {0} in {1} entries", headshot,
                             locations->result().size());
        FromAddress(url, responder);
    });
}

void TeamAssetService::FromSprite(const engine::AssetLoadHandle& load, const std::string& headshot,
                                  const std::string& url, const SpriteResponderPtr& responder) {
    // The load belongs to the data model's cache and is shared with other lookups, so it isn't
    // released here, even on failure.
    const auto asset = load->succeeded() && !load->result().empty()
                           ? std::dynamic_pointer_cast<SpriteAsset>(load->result().front())
                           : nullptr;
    if (asset && asset->Sprite) return Answer(responder, asset->Sprite);
    engine::Log::Warning("Failed to load sprite for {0}", headshot);
    FromAddress(url, responder);
}

void TeamAssetService::FromAddress(const std::string& url, const SpriteResponderPtr& responder) {
    // This fault carries an empty std::any, so receivers can't count on finding a string in it.
    if (!RemoteTextureController) return Fault(responder, {});
    // The callbacks hold only the responder, not the service, so a picture that arrives after the
    // service is gone is still answered.
    RemoteTextureController->GetTexture(url,
                                        RemoteTextureController::TextureResponder::InstanceOf(
                                            [responder](const std::shared_ptr<engine::Texture>& texture) {
                                                Answer(responder, engine::Sprite::Create(texture));
                                            },
                                            [responder](const std::any& fault) { Fault(responder, fault); }));
}

void TeamAssetService::Listen(bool on) {
    // Many subscribers share one listener on the data model. Without the comparison, a second
    // subscriber would add a second listener, and each season change would reach every subscriber
    // twice. Without a data model the flag stays as it is, so a later call can still subscribe.
    if (on == listening || !TeamAssetDataModel) return;
    listening = on;
    if (on)
        TeamAssetDataModel->OnSeasonTeamAssetsChanged.AddListener(
            this, &TeamAssetService::HandleSeasonTeamAssetsChanged);
    else
        TeamAssetDataModel->OnSeasonTeamAssetsChanged.RemoveListener(
            this, &TeamAssetService::HandleSeasonTeamAssetsChanged);
}

void TeamAssetService::Dispose(bool disposing) {
    Service::Dispose(disposing);
    Listen(false);
}

} // namespace Korvane
