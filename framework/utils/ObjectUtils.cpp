/*
 * Holds the one registry of field tables by run-time class, which Store fills and GetProperty
 * consults before the static type's own members.
 */
#include "framework/utils/ObjectUtils.h"

namespace Quillory::Common::Util {

const ObjectUtils::Table* ObjectUtils::Find(const std::type_info& type) {
    auto& tables = Tables();
    auto found = tables.find(std::type_index(type));
    return found == tables.end() ? nullptr : &found->second;
}

std::unordered_map<std::type_index, ObjectUtils::Table>& ObjectUtils::Tables() {
    // Built on the first call, so a registration made during static initialisation finds it ready.
    static std::unordered_map<std::type_index, Table> tables;
    return tables;
}

} // namespace Quillory::Common::Util
