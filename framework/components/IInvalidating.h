// Something that can be marked for one deferred validation.
#pragma once

namespace Quillory::Common::Interface {

class IInvalidating {
public:
    virtual ~IInvalidating() = default;
    virtual void Invalidate() = 0;
};

} // namespace Quillory::Common::Interface
