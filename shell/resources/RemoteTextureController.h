// Fetches images by address (http or https only, at most MaxImageBytes, within a time-out) and keeps each
// decoded texture in the page's cache by its normalised address. Session pages map it for their views;
// a fetch answers on the main thread.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "framework/network/Responder.h"
#include "shell/resources/RemoteTextureInMemoryCacheModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace Korvane {

class RemoteTextureController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_OPTIONAL(TextureCache))

public:
    using TextureResponder = Quillory::Sprigo::Network::Generic::Responder<std::shared_ptr<engine::Texture>>;
    static constexpr std::int64_t MaxImageBytes = std::int64_t(8) << 20;
    static constexpr double TimeoutSeconds = 30;

    // An empty or refused address faults at once with no reason; a cached texture answers at once;
    // otherwise a GET answers with the texture, or faults with the HTTP status (an int, 0 without a
    // response); bytes that are no image fault with "not an image: " and the address.
    void GetTexture(const std::string& url, std::shared_ptr<TextureResponder> responder);

    // The page's cache; a controller mapped without one keeps its own.
    std::shared_ptr<RemoteTextureInMemoryCacheModel> TextureCache =
        std::make_shared<RemoteTextureInMemoryCacheModel>();

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvane
