#pragma once
// The contract of everything a context begins after injection and ends when it is released.

#include "framework/attributes/Configurable.h"

namespace Quillory::Velloch::Framework::Contexts {

class IManagedInstance : public virtual Attributes::Configurable {
public:
    virtual void Begin() = 0;
    virtual void End() = 0;
};

} // namespace Quillory::Velloch::Framework::Contexts
