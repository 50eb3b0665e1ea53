// Named layers (0 to 31) that renderers belong to and cameras draw by mask. "Default" is 0 and
// "Map" is 8, the circuit map's layer.
#pragma once

#include <initializer_list>
#include <string_view>

namespace engine::LayerMask {

inline constexpr int Everything = ~0;

// -1 for an unknown name.
int NameToLayer(std::string_view name);
// The mask of every named layer that is known.
int GetMask(std::initializer_list<std::string_view> names);

} // namespace engine::LayerMask
