// Something that releases what it holds when disposed (loaded content handles, for instance).
#pragma once

namespace Quillory::Common {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Quillory::Common
