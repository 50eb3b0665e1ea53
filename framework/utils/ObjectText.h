#pragma once
// Text forms of objects and failures for the framework's log lines.

#include "framework/utils/TypeName.h"

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quillory::Velloch {

using Util::TypeName;

// The type's name without namespaces ("LoadingController").
std::string ShortTypeName(const std::type_info& type);

// An object's ToString() when it has one (engine objects give "Name (Type)"), else its runtime type's name.
template <class T> std::string ObjectText(const T& object) {
    if constexpr (requires {
                      { object.ToString() } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(std::string_view(object.ToString()));
    } else {
        return TypeName(typeid(object));
    }
}

// "Type: message" of a caught failure, the detail of a log line.
std::string FailureText(const std::exception_ptr& failure);

// The failure's message alone.
std::string FailureMessage(const std::exception_ptr& failure);

} // namespace Quillory::Velloch
