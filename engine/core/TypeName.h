// Readable names of C++ types for log lines and object texts: demangled, with "." between namespaces
// ("engine.GameObject", "Quillory.Common.Model.VO.ValueObject").
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

std::string DottedTypeName(const std::type_info& type);
std::string DottedTypeName(std::type_index type);
// The name without its namespaces ("DriverRacePage").
std::string ShortTypeName(std::type_index type);

} // namespace engine
