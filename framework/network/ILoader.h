// One outstanding load of a resource, polled once a frame until done and then read as text, bytes or a
// texture. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture;
}

namespace Quillory::Common::Network {

class ILoader {
public:
    virtual ~ILoader() = default;

    // The download fraction, -1 without a request.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    // Empty while there is no error; false without a request; otherwise the failure as text.
    virtual std::any Error() const = 0;
    virtual bool HasError() const = 0;
    virtual std::shared_ptr<engine::Texture> GetTexture() = 0;
    virtual std::shared_ptr<engine::Texture> GetTexture2D() = 0;
    virtual std::optional<std::string> GetText() const = 0;
    // The raw body; none without a request.
    virtual std::optional<std::string> GetBytes() const = 0;
    virtual ILoader& LoadLocal(const std::string& path) = 0;
    virtual ILoader& LoadRemote(const std::string& url) = 0;
};

} // namespace Quillory::Common::Network
