// Fetches images by address (http or https only, at most MaxImageBytes) and keeps each decoded texture
// in memory by its address. Session pages map it for their views; a fetch answers on the main thread.
#pragma once

#include "framework/mvc/Controller.h"
#include "framework/network/Responder.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace Korvane {

class RemoteTextureController : public Quillory::Velloch::Framework::Controller {
public:
    using TextureResponder = Quillory::Sprigo::Network::Generic::Responder<std::shared_ptr<engine::Texture>>;
    static constexpr std::int64_t MaxImageBytes = std::int64_t(8) << 20;
    static constexpr std::size_t MaxCachedTextures = 64;

    // An empty or refused address faults at once with no reason; a cached texture answers at once;
    // otherwise a GET answers with the texture, or faults with the HTTP status (an int, 0 without a
    // response); bytes that are no image fault with the text "not an image".
    void GetTexture(const std::string& url, std::shared_ptr<TextureResponder> responder);

private:
    std::shared_ptr<engine::Texture> Cached(const std::string& url);

    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> textures;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvane
