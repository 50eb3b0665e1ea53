// Loads one resource through a Loader in a routine on the injected Runner, one step a frame, and answers
// the caller's responder with the finished loader, or with an ApplicationDataServiceFault naming the
// path. A service that is destroyed while loading, or whose runner ends, answers nothing.
//
//     service->LoadRemote(url, Responder::InstanceOf(
//         [](const std::any& result) { auto loader = std::any_cast<std::shared_ptr<ILoader>>(result); },
//         [](const std::any& fault) { ... }));
#pragma once

#include "framework/mvc/Service.h"
#include "framework/network/ILoader.h"

#include <memory>
#include <string>

namespace Quillory::Velloch::Framework::Services::Resource {

class ResourceService : public Framework::Service {
public:
    using LoaderPtr = std::shared_ptr<Common::Network::ILoader>;

    ResourceService() = default;
    ResourceService(const ResourceService&) = delete;
    ResourceService& operator=(const ResourceService&) = delete;

    virtual void LoadLocal(const std::string& dataPath, ResponderPtr responder);
    virtual void LoadRemote(const std::string& path, ResponderPtr responder);

protected:
    virtual engine::Routine LoadLocalResource(std::string path, ResponderPtr responder);
    virtual engine::Routine LoadRemoteResource(std::string path, ResponderPtr responder);
    virtual void LocalResourceLoaded(const ResponderPtr& responder, const std::string& path,
                                     const LoaderPtr& resource);
    virtual void LocalResourceFailed(const ResponderPtr& responder, const std::string& path,
                                     const std::any& fault);
    virtual void RemoteResourceLoaded(const ResponderPtr& responder, const std::string& path,
                                      const LoaderPtr& data);
    virtual void RemoteResourceFailed(const ResponderPtr& responder, const std::string& path,
                                      const std::any& fault);
    // A hook: nothing reads what the base does here.
    virtual void LoaderStart(const std::string& path) { (void)path; }
    virtual void LoaderProgress(float progress) { SentProgress(progress); }
    virtual void ResourceLoaded(const ResponderPtr& responder, const std::any& data);
    virtual void ResourceFailed(const ResponderPtr& responder, const std::any& fault);

    // Starts the routine on the runner; without one the load fails at once.
    void Run(engine::Routine routine, const std::string& path, const ResponderPtr& responder);

private:
    enum class Where { Local, Remote };
    engine::Routine Load(Where where, std::string path, ResponderPtr responder);

    // Expires with the service, so a routine still running after it never touches it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Quillory::Velloch::Framework::Services::Resource
