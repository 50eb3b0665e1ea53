// Readable names of C++ types for log lines and object texts: demangled, with "." between namespaces
// ("engine.GameObject", "Quillory.Common.Model.VO.ValueObject").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string DottedTypeName(const std::type_info& type);

} // namespace engine
