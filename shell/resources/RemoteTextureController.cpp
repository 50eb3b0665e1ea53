/*
 * Answers a texture request from the cache or by an HTTP GET. The address is checked first, then
 * looked up by its normalised key, and only a miss is sent; a decoded image is cached under that
 * same key before the responder hears of it.
 */
#include "shell/resources/RemoteTextureController.h"

#include "engine/core/Log.h"
#include "engine/core/Uri.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlText.h"
#include "engine/render/Texture.h"

#include <any>
#include <cstddef>
#include <span>

namespace Korvane {

namespace {

void Fault(const std::shared_ptr<RemoteTextureController::TextureResponder>& responder, std::any reason) {
    // A null responder or an unset handler is allowed; the fault is then dropped.
    if (responder && responder->Fault) responder->Fault(reason);
}

// One key for every spelling of an address (letter case of scheme and host, default port, dot segments).
std::string CacheKey(const std::string& url) {
    // An address that does not parse serves as its own key, unchanged.
    const auto uri = engine::Uri::TryCreate(url);
    return uri ? uri->AbsoluteUri() : url;
}

} // namespace

void RemoteTextureController::GetTexture(const std::string& url,
                                         std::shared_ptr<TextureResponder> responder) {
    if (url.empty()) return Fault(responder, {});
    if (!engine::net::IsHttpUrl(url)) {
        engine::Log::Warning("[{0}] GetTexture() refused {1}: only http and https", ToString(),
                             engine::net::RedactUrl(url));
        return Fault(responder, {});
    }
    const std::string key = CacheKey(url);
    if (auto texture = TextureCache ? TextureCache->TryGetTexture(key) : nullptr) {
        if (responder && responder->Result) responder->Result(texture);
        return;
    }
    // A request in flight is not shared: two misses for one address both fetch, the cache keeps
    // the first texture, and each responder gets the one it fetched.
    auto request = engine::net::HttpRequest::Get(url);
    request->maxBodyBytes = MaxImageBytes;
    request->timeoutSeconds = TimeoutSeconds;
    engine::net::HttpClient::Instance().Send(request);
    request->OnCompleted([this, url, key, responder, living = std::weak_ptr<bool>(alive)](auto& op) {
        auto request = engine::CompletedAs<engine::net::HttpRequest>(op);
        // The callback holds a raw this, so the weak token must be checked before any member is
        // used. Once the controller is gone, the responder gets no answer.
        if (living.expired()) return;
        if (!request->Succeeded()) return Fault(responder, static_cast<int>(request->status()));
        const auto& body = request->ResponseBody();
        auto texture = engine::Texture::Decode(std::as_bytes(std::span(body.data(), body.size())),
                                               engine::net::RedactUrl(url));
        if (!texture) return Fault(responder, "not an image: " + engine::net::RedactUrl(url));
        if (TextureCache) TextureCache->AddTexture(key, texture);
        if (responder && responder->Result) responder->Result(texture);
    });
}

} // namespace Korvane
