// Loads a queue of assets one after the other through the co-located load and answers with the list of
// completed assets (each made by SaveAsset from its finished loader). The first failure answers the fault
// and stops the queue; an empty list answers at once with an empty list.
#pragma once

#include "framework/services/resource/CoLocatedResourceService.h"

#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillory::Velloch::Framework::Services::Resource {

template <class T> class MultipleCoLocatedResourceService : public CoLocatedResourceService {
public:
    using AssetList = std::vector<T>;

    bool HasPending() const { return !assetsPending.empty(); }
    bool HasErrors() const { return !assetsError.empty(); }

    using CoLocatedResourceService::Load;
    virtual void Load(const std::vector<T>& assets, ResponderPtr responder) {
        assetsPending = std::deque<T>(assets.begin(), assets.end());
        assetsComplete.clear();
        assetsError.clear();
        LoadNextAsset(responder);
    }

protected:
    // Turns a finished loader into the stored asset.
    virtual T SaveAsset(const LoaderPtr& loader, const T& loading) = 0;

    virtual void LoadNextAsset(const ResponderPtr& responder) {
        if (HasPending()) {
            Load(GetNextAsset().value_or(std::string()), responder);
        } else {
            AllAssetsLoaded(responder);
        }
    }

    // Takes the next pending asset into assetLoading; its path when it is a text.
    virtual std::optional<std::string> GetNextAsset() {
        assetLoading = std::move(assetsPending.front());
        assetsPending.pop_front();
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(assetLoading);
        } else {
            return std::nullopt;
        }
    }

    virtual void AllAssetsLoaded(const ResponderPtr& responder) {
        if (HasErrors())
            ResourceService::ResourceFailed(responder, {});
        else
            ResourceService::ResourceLoaded(responder, assetsComplete);
    }

    virtual void AddAssetComplete(const LoaderPtr& loader) {
        assetsComplete.push_back(SaveAsset(loader, assetLoading));
    }

    void ResourceLoaded(const ResponderPtr& responder, const std::any& data) override {
        if (const auto* loader = std::any_cast<LoaderPtr>(&data); loader && *loader)
            AddAssetComplete(*loader);
        if (HasPending())
            LoadNextAsset(responder);
        else
            ResourceService::ResourceLoaded(responder, assetsComplete);
    }

    std::deque<T> assetsPending;
    T assetLoading{};
    AssetList assetsComplete;
    AssetList assetsError;
};

} // namespace Quillory::Velloch::Framework::Services::Resource
