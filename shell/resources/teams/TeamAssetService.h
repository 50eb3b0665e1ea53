// Answers the lookups of the driver rows: a team's asset by name, its car and logo, and a driver's
// headshot (the content's sprite, else the picture at the feed's address). Forwards the data model's
// season changes to its own subscribers while it has any. Made for each component that asks for it.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Service.h"
#include "framework/network/Responder.h"
#include "shell/resources/RemoteTextureController.h"
#include "shell/resources/teams/TeamAssetDataModel.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

class TeamAssetService : public Framework::Service {
    VELLOCH_CONFIGURE(Service, VELLOCH_INJECT(TeamAssetDataModel, RemoteTextureController))

public:
    using SpriteResponder = Quillory::Sprigo::Network::Generic::Responder<std::shared_ptr<engine::Sprite>>;

    ~TeamAssetService() override;

    // The team of that name in the loaded season; none (with a warning) otherwise.
    std::shared_ptr<TeamAsset> GetTeamAsset(const std::string& teamName) const;
    void GetDriverSprite(const std::string& teamName, const std::string& racingNumber, const std::string& tla,
                         const std::string& url, std::shared_ptr<SpriteResponder> responder);
    static std::shared_ptr<engine::Sprite> GetCarSprite(const TeamAsset* asset) {
        return asset ? asset->TeamCar : nullptr;
    }
    static std::shared_ptr<engine::Sprite> GetTeamSprite(const TeamAsset* asset) {
        return asset ? asset->TeamLogo : nullptr;
    }

    // Subscribers of OnSeasonTeamAssetsChanged, called in the order they were added.
    template <class T, class M> void AddSeasonTeamAssetsChanged(T* target, M method) {
        subscribers.AddListener(target, method);
        Listen(true);
    }
    template <class T, class M> void RemoveSeasonTeamAssetsChanged(T* target, M method) {
        subscribers.RemoveListener(target, method);
        Listen(subscribers.HasListeners());
    }
    bool IsListening() const { return listening; }
    using Service::Dispose;

    std::shared_ptr<Korvane::TeamAssetDataModel> TeamAssetDataModel;
    std::shared_ptr<Korvane::RemoteTextureController> RemoteTextureController;

protected:
    void Dispose(bool disposing) override;

private:
    std::optional<std::string> HeadshotName(const std::string& teamName, const std::string& racingNumber,
                                            const std::string& tla) const;
    void FromLocations(const std::string& headshot, const std::string& tla, const std::string& url,
                       const std::shared_ptr<SpriteResponder>& responder);
    void FromSprite(const engine::AssetLoadHandle& load, const std::string& headshot, const std::string& url,
                    const std::shared_ptr<SpriteResponder>& responder);
    void FromAddress(const std::string& url, const std::shared_ptr<SpriteResponder>& responder);
    void Listen(bool on);
    void HandleSeasonTeamAssetsChanged() { subscribers.Invoke(); }

    engine::Event<> subscribers;
    bool listening = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvane
