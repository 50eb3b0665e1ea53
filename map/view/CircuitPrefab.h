// Builds a circuit object from its asset: the outline file (feed coordinates) becomes the track line,
// one line per sector and per mini-sector over it, the speed trap, the corner labels, the start point
// and the pan area, all under a CircuitComponent. Map space is the feed's plane: x across, z for the
// feed's y, the ground at y = 0.
#pragma once

#include "shell/resources/circuits/CircuitAssets.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace Korvane {

class CircuitPrefab {
public:
    // The new circuit under parent; throws with the reason when the outline cannot be read.
    static engine::GameObject* Instantiate(const CircuitAsset& asset, engine::GameObject& parent);
    // The same from an outline's text (tests and tools).
    static engine::GameObject* FromOutline(std::string_view text, std::string_view name, engine::GameObject& parent);
};

} // namespace Korvane
