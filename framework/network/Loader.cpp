/*
 * Runs a load through one of two request slots, _uwebRequest for content files and _webRequest for
 * remote addresses. The load methods only send the request; the caller then polls IsDone and reads
 * the error, body or texture. State queries look at the remote slot first, then the local one, and
 * give a fixed answer when both are empty.
 */
#include "framework/network/Loader.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlText.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Quillory::Common::Network {

namespace {

using engine::net::HttpRequest;

std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const auto& part : file.lexically_normal()) {
        if (part == "/") continue;
        uri += "/" + engine::net::PercentEncode(part.string());
    }
    return uri;
}

} // namespace

// A loader dropped while loading stops its transfer.
Loader::~Loader() {
    // Dispose covers only the remote request, so a running local one is aborted separately.
    Dispose();
    if (_uwebRequest && !_uwebRequest->isDone()) _uwebRequest->Abort();
}

float Loader::Progress() const {
    // The progress callback writes this value, which stays 0 while the total is unknown; IsDone
    // tells when the load has ended.
    if (_webRequest) return *_webProgress;
    if (_uwebRequest) {
        const auto expected = _uwebRequest->expectedBytes();
        if (_uwebRequest->isDone()) return 1.0f;
        // 512 of 2048 expected bytes give 0.25; without a known size it stays 0 until the request
        // is done.
        return expected > 0 ? static_cast<float>(_uwebRequest->bytesReceived()) / expected : 0.0f;
    }
    return -1.0f;
}

bool Loader::IsDone() const {
    if (_webRequest) return _webRequest->isDone();
    if (_uwebRequest) return _uwebRequest->isDone();
    // No request counts as done, so polling also ends after a refused load.
    return true;
}

std::any Loader::Error() const {
    if (_webRequest) {
        if (!_webRequest->isDone()) return {};
        if (!_webRequest->error().empty()) return _webRequest->error();
        // The client keeps no status message, so an unsuccessful response reads as "Error".
        if (!_webRequest->Succeeded()) return std::string("Error");
        return {};
    }
    if (_uwebRequest) {
        // Unlike the remote branch, this reports an error text without waiting for the request to
        // be done.
        if (!_uwebRequest->error().empty()) return _uwebRequest->error();
        if (!_uwebRequest->isDone() || _uwebRequest->Succeeded()) return {};
        return std::string("Error");
    }
    return false;
}

bool Loader::HasError() const {
    // Tests only that a value is present, so the false returned without a request counts as an
    // error too. That is how a refused load shows up.
    return Error().has_value();
}

const std::string* Loader::Body() const {
    if (_webRequest) return &_webRequest->ResponseBody();
    if (_uwebRequest) return &_uwebRequest->ResponseBody();
    return nullptr;
}

std::shared_ptr<engine::Texture> Loader::GetTexture() {
    // Only a finished remote request gives a texture; a local load returns null here.
    if (!_webRequest || !_webRequest->isDone()) return nullptr;
    if (!textureDecoded) {
        // Set before decoding, so a failed decode is not repeated on each call and null is
        // returned from then on.
        textureDecoded = true;
        const auto& body = _webRequest->ResponseBody();
        // Decode logs its own failure, naming the address.
        texture = engine::Texture::Decode(std::as_bytes(std::span(body.data(), body.size())),
                                          engine::net::RedactUrl(_source));
    }
    return texture;
}

std::shared_ptr<engine::Texture> Loader::GetTexture2D() {
    return GetTexture();
}

std::optional<std::string> Loader::GetText() const {
    // Does not look at IsDone; callers check that before they rely on the text being whole.
    const auto* body = Body();
    if (!body) return std::nullopt;
    return *body;
}

std::optional<std::string> Loader::GetBytes() const {
    return GetText();
}

ILoader& Loader::LoadLocal(const std::string& path) {
    try {
        _source = FileUri(std::filesystem::absolute(engine::Addressables::ContentFile(path)));
    } catch (const std::exception& e) {
        // No request was made, so the loader now reads as done and with an error.
        engine::Log::Warning("Refused LoadLocal {0}", e.what());
        return *this;
    }
    engine::Log::Info("Loading local {0}", _source);
    _uwebRequest = engine::net::HttpClient::Instance().Send(HttpRequest::Get(_source));
    return *this;
}

ILoader& Loader::LoadRemote(const std::string& url) {
    _source = url;
    try {
        // The throw is caught below, so a refused address and a failed send end alike: a log line
        // and no new request.
        if (!engine::net::IsHttpUrl(url))
            throw std::invalid_argument("only http and https addresses load remotely");
        auto request = HttpRequest::Get(url);
        // Must be set before the request is sent; the limit is 33,554,432 bytes.
        request->maxBodyBytes = MaxRemoteBytes;
        request->onProgress = [progress = _webProgress](std::int64_t received, std::int64_t total) {
            *progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0.0f;
        };
        SetWebRequest(engine::net::HttpClient::Instance().Send(std::move(request)));
    } catch (const std::exception& e) {
        engine::Log::Info("Failed to create LoadRemote {0}", e.what());
    }
    return *this;
}

Loader& Loader::SetWebRequest(std::shared_ptr<engine::net::HttpRequest> request) {
    _webRequest = std::move(request);
    return *this;
}

void Loader::Dispose() {
    if (!_webRequest) return;
    // Cleared before the abort so that the request no longer reports progress through it.
    _webRequest->onProgress = nullptr;
    if (!_webRequest->isDone()) _webRequest->Abort();
    _webRequest.reset();
}

} // namespace Quillory::Common::Network
