// Builds the two development playback panels (with their widgets bound to their handlers) in a
// column at the top left of a canvas. A developer's tool: no page carries them.
#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Debug::DebugPanels {

void Build(engine::GameObject& canvas);

} // namespace Korvane::Debug::DebugPanels
