// Readable class names for log lines: the demangled name of a type with "." between namespaces
// ("Quillory.Common.Model.VO.ValueObject").
#pragma once

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quillory::Velloch::Util {

inline std::string TypeName(const std::type_info& type) {
    return engine::DottedTypeName(type);
}

// The static type's name.
template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}

// The object's run-time class when it is polymorphic, else its static type; a pointer names its
// pointee (empty when it points nowhere).
template <class T> std::string TypeNameOf(const T& object) {
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
        return object ? TypeName(typeid(*object)) : std::string();
    } else {
        return TypeName(typeid(object));
    }
}

// A list in log lines: its element type and count, as "Type[3]".
template <class T> std::string ListText(const std::vector<T>& list) {
    return engine::Format("{0}[{1}]", TypeName<T>(), list.size());
}

} // namespace Quillory::Velloch::Util
