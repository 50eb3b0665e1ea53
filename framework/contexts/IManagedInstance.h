#pragma once
// The contract of everything a context begins after injection and ends when it is released.

#include "framework/attributes/Configurable.h"
#include "framework/values/Equality.h"

namespace Quillory::Velloch::Framework::Contexts {

class IManagedInstance : public virtual Attributes::Configurable,
                         public ::Quillory::Common::Model::PropertyOwner {
public:
    virtual void Begin() = 0;
    virtual void End() = 0;
};

} // namespace Quillory::Velloch::Framework::Contexts
