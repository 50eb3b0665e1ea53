/*
 * Keeps prefabs by name in one process-wide map and builds new objects from them. Instantiate goes
 * through Find, which logs an unknown name, while Contains asks silently.
 */
#include "ui/authoring/PrototypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <map>

namespace Quillory::Sprigo::UI::Authoring {

namespace {

// Built on first use, so registering during static initialisation works whatever the order.
// std::less<> allows lookups by string_view without making a string.
std::map<std::string, engine::Prefab, std::less<>>& Prototypes() {
    static std::map<std::string, engine::Prefab, std::less<>> prototypes;
    return prototypes;
}

} // namespace

void PrototypeRegistry::Register(std::string name, engine::Prefab::Builder builder) {
    auto& prototypes = Prototypes();
    if (prototypes.contains(name)) engine::Log::Warning("Prototype \"{0}\" registered again; the later one holds", name);
    // The prefab copies the name first, because the next line moves it into the map.
    engine::Prefab prefab(name, std::move(builder));
    prototypes.insert_or_assign(std::move(name), std::move(prefab));
}

void PrototypeRegistry::Unregister(std::string_view name) {
    auto& prototypes = Prototypes();
    if (auto found = prototypes.find(name); found != prototypes.end()) prototypes.erase(found);
}

bool PrototypeRegistry::Contains(std::string_view name) {
    return Prototypes().contains(name);
}

const engine::Prefab* PrototypeRegistry::Find(std::string_view name) {
    auto& prototypes = Prototypes();
    const auto found = prototypes.find(name);
    // The pointer leads into the map: it holds until the name is unregistered, and registering the
    // name again replaces the prefab behind it.
    if (found != prototypes.end()) return &found->second;
    engine::Log::Error("Prototype \"{0}\" is not registered", name);
    return nullptr;
}

engine::GameObject* PrototypeRegistry::Instantiate(std::string_view name, engine::GameObject* parent) {
    const engine::Prefab* prefab = Find(name);
    return prefab ? &prefab->Instantiate(parent) : nullptr;
}

std::vector<std::string> PrototypeRegistry::Names() {
    std::vector<std::string> names;
    // The map's order makes the names come out sorted.
    for (const auto& [name, prefab] : Prototypes())
        names.push_back(name);
    return names;
}

} // namespace Quillory::Sprigo::UI::Authoring
