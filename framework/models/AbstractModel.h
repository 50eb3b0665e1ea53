// The empty base of plain data models (distinct from the framework's context-managed Model).
#pragma once

#include "framework/values/Equality.h"

namespace Quillory::Common::Model {

class AbstractModel : public PropertyOwner {
public:
    virtual ~AbstractModel() = default;

protected:
    AbstractModel() = default;
};

} // namespace Quillory::Common::Model
