// Loads a data path remotely first and, when that fails, from its copy in the content folder (the path
// the optionally injected ApplicationConfigModel gives for it).
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/services/resource/ILocalDataPath.h"
#include "framework/services/resource/ResourceService.h"

#include <memory>
#include <string>

namespace Quillory::Velloch::Framework::Services::Resource {

class CoLocatedResourceService : public ResourceService {
    VELLOCH_CONFIGURE(ResourceService, VELLOCH_OPTIONAL(ApplicationConfigModel))

public:
    virtual void Load(const std::string& dataPath, ResponderPtr responder);
    void LoadRemote(const std::string& path, ResponderPtr responder) override;

    std::shared_ptr<ILocalDataPath> ApplicationConfigModel;

protected:
    virtual std::string GetRemoteDataPath(const std::string& dataPath) { return dataPath; }
    virtual std::string GetLocalDataPath(const std::string& dataPath);

    void RemoteResourceLoaded(const ResponderPtr& responder, const std::string& path,
                              const LoaderPtr& data) override;
    void RemoteResourceFailed(const ResponderPtr& responder, const std::string& path,
                              const std::any& fault) override;
    void LocalResourceLoaded(const ResponderPtr& responder, const std::string& path,
                             const LoaderPtr& resource) override;
};

} // namespace Quillory::Velloch::Framework::Services::Resource
