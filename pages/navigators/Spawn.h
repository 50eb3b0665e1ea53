// A view part made from a registered prototype, filling its parent. A failure is logged as
// "[{0}] Spawn({1}) Error={2}" (the view, the prototype, the failure) and gives none.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Korvane {

engine::GameObject* Spawn(const std::string& view, const std::string& prototype, engine::GameObject& parent);

} // namespace Korvane
