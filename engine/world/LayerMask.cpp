/*
 * Turns layer names into indices through a fixed table, and folds the indices it finds into one
 * bit mask.
 */
#include "engine/world/LayerMask.h"

#include <array>
#include <utility>

namespace engine::LayerMask {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 6> Names{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Map", 8},
}};

} // namespace

int NameToLayer(std::string_view name) {
    for (const auto& [known, layer] : Names) {
        if (known == name) return layer;
    }
    return -1;
}

int GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Unknown names are skipped, so -1 never reaches the shift. "Default" and "Map" give 1 |
        // 256 = 257.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

} // namespace engine::LayerMask
