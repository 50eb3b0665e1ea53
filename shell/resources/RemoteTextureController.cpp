#include "shell/resources/RemoteTextureController.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"
#include "engine/render/Texture.h"

#include <any>
#include <cstddef>
#include <span>

namespace Korvane {

namespace {

void Fault(const std::shared_ptr<RemoteTextureController::TextureResponder>& responder, std::any reason) {
    if (responder && responder->Fault) responder->Fault(reason);
}

} // namespace

std::shared_ptr<engine::Texture> RemoteTextureController::Cached(const std::string& url) {
    std::lock_guard guard(lock);
    const auto found = textures.find(url);
    return found == textures.end() ? nullptr : found->second;
}

void RemoteTextureController::GetTexture(const std::string& url,
                                         std::shared_ptr<TextureResponder> responder) {
    if (url.empty()) return Fault(responder, {});
    if (!engine::net::IsHttpUrl(url)) {
        engine::Log::Warning("[{0}] GetTexture() refused {1}: only http and https", ToString(),
                             engine::net::RedactUrl(url));
        return Fault(responder, {});
    }
    if (auto texture = Cached(url)) {
        if (responder && responder->Result) responder->Result(texture);
        return;
    }
    auto request = engine::net::HttpRequest::Get(url);
    request->maxBodyBytes = MaxImageBytes;
    engine::net::HttpClient::Instance().Send(request);
    request->OnCompleted([this, url, responder, living = std::weak_ptr<bool>(alive)](auto& op) {
        auto request = engine::CompletedAs<engine::net::HttpRequest>(op);
        if (living.expired()) return;
        if (!request->Succeeded()) return Fault(responder, static_cast<int>(request->status()));
        const auto& body = request->ResponseBody();
        auto texture = engine::Texture::Decode(std::as_bytes(std::span(body.data(), body.size())),
                                               engine::net::RedactUrl(url));
        if (!texture) return Fault(responder, std::string("not an image"));
        {
            std::lock_guard guard(lock);
            // Bounded: a feed naming ever new addresses cannot grow it without limit.
            if (textures.size() >= MaxCachedTextures) textures.clear();
            textures[url] = texture;
        }
        if (responder && responder->Result) responder->Result(texture);
    });
}

} // namespace Korvane
