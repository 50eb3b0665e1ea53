// Display texts of enumeration members.
//
// An enumeration declares descriptions with a free function found by argument-dependent lookup,
// `const char* EnumDescription(E value)`, answering nullptr for members without one.
#pragma once

#include "engine/core/Format.h"

#include <string>
#include <type_traits>

namespace Quillory::Common::Util {

template <class E>
concept HasEnumDescriptions = std::is_enum_v<E> && requires(E value) {
    { EnumDescription(value) } -> std::convertible_to<const char*>;
};

class EnumUtil {
public:
    // The member's declared description, else its name (its number when the enum is not described).
    template <class E>
    requires std::is_enum_v<E>
    static std::string GetEnumDescription(E value) {
        if constexpr (HasEnumDescriptions<E>) {
            if (const char* description = EnumDescription(value)) return description;
        }
        return engine::FormatValue(value);
    }
};

} // namespace Quillory::Common::Util
