/*
 * Produces a type's dotted name by demangling it through the C++ ABI and replacing each "::".
 */
#include "framework/utils/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quillory::Velloch::Util {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with
    // std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // Falls back to the raw name when demangling fails.
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Dotted like the engine's own type names ("engine.GameObject").
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

} // namespace Quillory::Velloch::Util
