/*
 * Turns the compiler's mangled type names into dotted text: the type_info overload forwards to the
 * type_index one, which demangles the name and rewrites each "::", and the short form keeps what
 * follows the last dot of that result.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace engine {

std::string DottedTypeName(const std::type_info& type) {
    return DottedTypeName(std::type_index(type));
}

std::string DottedTypeName(std::type_index type) {
    const char* mangled = type.name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails, the raw mangled name is used instead. The view borrows the buffer
    // held by text, so text must outlive it.
    const std::string_view full = status == 0 && text ? text.get() : mangled;
    std::string name;
    name.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += full[i];
        }
    }
    return name;
}

std::string ShortTypeName(std::type_index type) {
    std::string name = DottedTypeName(type);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace engine
