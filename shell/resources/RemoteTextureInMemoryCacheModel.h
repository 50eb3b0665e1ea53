// The textures fetched by address, kept for the page's lifetime. Keys are normalised addresses, so two
// spellings of one address share an entry. Any thread may use it.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace Korvane {

class RemoteTextureInMemoryCacheModel {
public:
    // Bounded: a feed naming ever new addresses cannot grow it without limit.
    static constexpr std::size_t MaxCachedTextures = 64;

    std::shared_ptr<engine::Texture> TryGetTexture(const std::string& key) const {
        std::lock_guard guard(lock);
        const auto found = CachedObjects.find(key);
        return found == CachedObjects.end() ? nullptr : found->second;
    }
    // Adds the pair only when the key is new; an existing entry stays.
    void AddTexture(const std::string& key, std::shared_ptr<engine::Texture> texture) {
        std::lock_guard guard(lock);
        if (CachedObjects.count(key)) return;
        if (CachedObjects.size() >= MaxCachedTextures) CachedObjects.clear();
        CachedObjects.emplace(key, std::move(texture));
    }

private:
    mutable std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> CachedObjects;
};

} // namespace Korvane
