// Prototypes by name: a view registers the builder of each object tree it offers ("DriverRow.Laps"),
// and authored assets name it ("RowPrototype": "DriverRow.Laps"). A name nobody registered names
// itself in the log where it is looked up. Main thread only.
#pragma once

#include "engine/core/Prefab.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Authoring {

class PrototypeRegistry {
public:
    // Registers (or replaces, with a warning) the prototype of that name.
    static void Register(std::string name, engine::Prefab::Builder builder);
    static void Unregister(std::string_view name);
    // The prototype, or nullptr with the error "Prototype \"name\" is not registered".
    static const engine::Prefab* Find(std::string_view name);
    static bool Contains(std::string_view name);
    // A new tree of the prototype under parent; nullptr (logged) for an unknown name.
    static engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent);
    static std::vector<std::string> Names();
};

} // namespace Quillory::Sprigo::UI::Authoring
