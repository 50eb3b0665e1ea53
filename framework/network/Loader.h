// Loads one resource: a file of the read-only content folder (LoadLocal, through a file:// request) or a
// remote file (LoadRemote, an http or https GET of at most MaxRemoteBytes). A loader takes one load and
// is not reused. Made, polled and read on the main thread.
#pragma once

#include "framework/models/IDisposable.h"
#include "framework/network/ILoader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::net {
class HttpRequest;
}

namespace Quillory::Common::Network {

class Loader : public ILoader, public IDisposable {
public:
    // Larger remote bodies fail the load.
    static constexpr std::int64_t MaxRemoteBytes = std::int64_t(32) << 20;

    static std::shared_ptr<ILoader> InstanceOf() { return std::make_shared<Loader>(); }
    ~Loader() override;

    float Progress() const override;
    bool IsDone() const override;
    std::any Error() const override;
    bool HasError() const override;
    std::shared_ptr<engine::Texture> GetTexture() override;
    std::shared_ptr<engine::Texture> GetTexture2D() override;
    std::optional<std::string> GetText() const override;
    std::optional<std::string> GetBytes() const override;
    // Joins the content folder and `path`; a path that is absolute or leaves the folder is refused.
    ILoader& LoadLocal(const std::string& path) override;
    // Refuses anything but http and https.
    ILoader& LoadRemote(const std::string& url) override;
    // Cancels a remote request still running and drops it.
    void Dispose() override;

    const std::string& Source() const { return _source; }
    void SetSource(const std::string& source) { _source = source; }
    bool HasWebRequest() const { return _webRequest != nullptr; }
    bool HasUWebRequest() const { return _uwebRequest != nullptr; }

protected:
    const std::shared_ptr<engine::net::HttpRequest>& WebRequest() const { return _webRequest; }
    Loader& SetWebRequest(std::shared_ptr<engine::net::HttpRequest> request);
    const std::shared_ptr<engine::net::HttpRequest>& UWebRequest() const { return _uwebRequest; }

private:
    const std::string* Body() const;

    std::string _source;
    // Shared with the request's progress callback, which may outlive a disposed loader's hold on it.
    std::shared_ptr<float> _webProgress = std::make_shared<float>(0.0f);
    std::shared_ptr<engine::net::HttpRequest> _webRequest;
    std::shared_ptr<engine::net::HttpRequest> _uwebRequest;
    std::shared_ptr<engine::Texture> texture;
    bool textureDecoded = false;
};

} // namespace Quillory::Common::Network
