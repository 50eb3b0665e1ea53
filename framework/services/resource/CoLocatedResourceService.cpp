/*
 * Answers one data path from up to two attempts: the remote load runs first, and its failure, or a
 * success without a loader, starts the local load, whose outcome then goes to the responder.
 */
#include "framework/services/resource/CoLocatedResourceService.h"

namespace Quillory::Velloch::Framework::Services::Resource {

void CoLocatedResourceService::Load(const std::string& dataPath, ResponderPtr responder) {
    LoadRemote(dataPath, std::move(responder));
}

void CoLocatedResourceService::LoadRemote(const std::string& path, ResponderPtr responder) {
    // The qualified call runs the base load; an unqualified one would recurse into this override.
    ResourceService::LoadRemote(GetRemoteDataPath(path), std::move(responder));
}

std::string CoLocatedResourceService::GetLocalDataPath(const std::string& dataPath) {
    return ApplicationConfigModel ? ApplicationConfigModel->GetLocalPath(dataPath) : dataPath;
}

void CoLocatedResourceService::RemoteResourceLoaded(const ResponderPtr& responder, const std::string& path,
                                                    const LoaderPtr& data) {
    if (data)
        ResourceLoaded(responder, data);
    else
        RemoteResourceFailed(responder, path, {});
}

// The path is the one GetRemoteDataPath returned, so GetLocalDataPath has to accept that form.
void CoLocatedResourceService::RemoteResourceFailed(const ResponderPtr& responder, const std::string& path,
                                                    const std::any&) {
    // The remote fault is dropped: the local copy answers.
    LoadLocal(GetLocalDataPath(path), responder);
}

void CoLocatedResourceService::LocalResourceLoaded(const ResponderPtr& responder, const std::string&,
                                                   const LoaderPtr& resource) {
    // A null loader counts as a failure, answered with an empty fault value.
    if (resource)
        ResourceLoaded(responder, resource);
    else
        ResourceFailed(responder, {});
}

} // namespace Quillory::Velloch::Framework::Services::Resource
