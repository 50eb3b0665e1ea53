/*
 * Turns a load request into a coroutine that polls a Loader once a frame and reports progress.
 * LoadLocal and LoadRemote hand the routine to Run, which starts it on the runner. The finished
 * routine calls one of four virtual hooks, chosen by origin and outcome, and their base versions
 * pass on to ResourceLoaded or ResourceFailed, which answer the responder.
 */
#include "framework/services/resource/ResourceService.h"

#include "engine/core/Log.h"
#include "framework/network/Loader.h"
#include "framework/services/resource/ApplicationDataServiceFault.h"

namespace Quillory::Velloch::Framework::Services::Resource {

namespace {

// The any holds a shared_ptr to ApplicationDataServiceFault, so an any_cast has to name exactly
// that type.
std::any LoadFault(const std::string& path) {
    return ApplicationDataServiceFault::Factory(path,
                                                ApplicationDataServiceFault::Cause::FailedToLoadResource);
}

} // namespace

void ResourceService::LoadLocal(const std::string& dataPath, ResponderPtr responder) {
    // The responder is copied into the routine, not moved, because Run needs it too when there is
    // no runner.
    Run(LoadLocalResource(dataPath, responder), dataPath, responder);
}

void ResourceService::LoadRemote(const std::string& path, ResponderPtr responder) {
    Run(LoadRemoteResource(path, responder), path, responder);
}

void ResourceService::Run(engine::Routine routine, const std::string& path, const ResponderPtr& responder) {
    auto* runner = Runner.Get();
    if (!runner) {
        engine::Log::Warning("[{0}] no runner to load {1}", TypeName(typeid(*this)), path);
        // This goes past LocalResourceFailed and RemoteResourceFailed, so an override's fallback
        // in those hooks does not run.
        ResourceFailed(responder, LoadFault(path));
        return;
    }
    runner->RunThread(std::move(routine));
}

engine::Routine ResourceService::LoadLocalResource(std::string path, ResponderPtr responder) {
    return Load(Where::Local, std::move(path), std::move(responder));
}

engine::Routine ResourceService::LoadRemoteResource(std::string path, ResponderPtr responder) {
    return Load(Where::Remote, std::move(path), std::move(responder));
}

// Path and responder are taken by value so that the coroutine frame owns them across the waits.
engine::Routine ResourceService::Load(Where where, std::string path, ResponderPtr responder) {
    // Kept in the frame, this can be checked after the service is gone; each wait is followed by
    // the check before a member is used.
    const std::weak_ptr<bool> living = alive;
    if (where == Where::Remote) {
        LoaderStart(path);
        LoaderProgress(0);
        co_await engine::NextFrame{};
        if (living.expired()) co_return;
    }
    auto loader = Common::Network::Loader::InstanceOf();
    if (where == Where::Remote)
        loader->LoadRemote(path);
    else
        loader->LoadLocal(path);
    while (!loader->IsDone()) {
        LoaderProgress(loader->Progress());
        co_await engine::NextFrame{};
        if (living.expired()) co_return;
    }
    if (loader->HasError()) {
        if (where == Where::Remote)
            RemoteResourceFailed(responder, path, LoadFault(path));
        else
            LocalResourceFailed(responder, path, LoadFault(path));
        co_return;
    }
    // Full progress is reported one frame before the result is answered.
    LoaderProgress(1);
    co_await engine::NextFrame{};
    if (living.expired()) co_return;
    if (where == Where::Remote)
        RemoteResourceLoaded(responder, path, loader);
    else
        LocalResourceLoaded(responder, path, loader);
}

void ResourceService::LocalResourceLoaded(const ResponderPtr& responder, const std::string&,
                                          const LoaderPtr& resource) {
    // The any stores a LoaderPtr, the type MultipleCoLocatedResourceService casts it back to.
    ResourceLoaded(responder, resource);
}

void ResourceService::LocalResourceFailed(const ResponderPtr& responder, const std::string&,
                                          const std::any& fault) {
    ResourceFailed(responder, fault);
}

void ResourceService::RemoteResourceLoaded(const ResponderPtr& responder, const std::string&,
                                           const LoaderPtr& data) {
    ResourceLoaded(responder, data);
}

void ResourceService::RemoteResourceFailed(const ResponderPtr& responder, const std::string&,
                                           const std::any& fault) {
    ResourceFailed(responder, fault);
}

void ResourceService::ResourceLoaded(const ResponderPtr& responder, const std::any& data) {
    // Without a responder the outcome is dropped.
    if (responder) SendResult(responder, data);
}

void ResourceService::ResourceFailed(const ResponderPtr& responder, const std::any& fault) {
    if (responder) SendFault(responder, fault);
}

} // namespace Quillory::Velloch::Framework::Services::Resource
