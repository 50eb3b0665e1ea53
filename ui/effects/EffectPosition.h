// Where a moving effect reads and writes its object's position: a rect transform's anchored position,
// or the object's local position (useLocal) or world position.
#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Effects {

engine::Vector3 AnchoredPosition(const engine::GameObject& object);
void SetAnchoredPosition(engine::GameObject& object, engine::Vector3 position);
// True when the object has a rect transform (the anchored forms apply).
bool HasRect(const engine::GameObject& object);
engine::Vector3 PositionOf(const engine::GameObject& object, bool useLocal);
void SetPositionOf(engine::GameObject& object, bool useLocal, engine::Vector3 position);

} // namespace Quillory::Sprigo::UI::Effects
