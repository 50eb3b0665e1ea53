// Turns a remote data path into the path of its copy in the content folder. The application
// configuration model provides it; a context maps that model under this type as well.
#pragma once

#include <string>

namespace Quillory::Velloch::Framework::Services::Resource {

class ILocalDataPath {
public:
    virtual ~ILocalDataPath() = default;
    virtual std::string GetLocalPath(const std::string& dataPath) const = 0;
};

} // namespace Quillory::Velloch::Framework::Services::Resource
