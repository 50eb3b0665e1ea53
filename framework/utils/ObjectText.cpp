/*
 * Builds short type names and failure texts for log lines; both failure helpers rethrow the stored
 * exception to see its type, and a null pointer gives empty text.
 */
#include "framework/utils/ObjectText.h"

namespace Quillory::Velloch {

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Drop the namespaces of the outer name only; template arguments stay whole.
    int depth = 0;
    // Moves past each dot outside angle brackets, so "A.B<C.D>" gives "B<C.D>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == '.')
            start = i + 1;
    }
    return name.substr(start);
}

std::string FailureText(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // Catching by reference keeps the dynamic type, so typeid names the thrown class, not
        // std::exception.
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

std::string FailureMessage(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

} // namespace Quillory::Velloch
