#pragma once
// The plain base of view models: view state that views read; never configured by a context.

#include "framework/values/Equality.h"

namespace Quillory::Velloch::Framework {

class ViewModel : public ::Quillory::Common::Model::PropertyOwner {
public:
    virtual ~ViewModel() = default;
};

} // namespace Quillory::Velloch::Framework
