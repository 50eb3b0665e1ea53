/*
 * Names a value object by its run-time class, even through a base reference.
 */
#include "framework/values/ValueObject.h"

#include "framework/utils/TypeName.h"

namespace Quillory::Common::Model::VO {

std::string ValueObject::ToString() const {
    return Velloch::Util::TypeNameOf(*this);
}

} // namespace Quillory::Common::Model::VO
