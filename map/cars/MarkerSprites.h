// The car markers' pictures, drawn once: a disc, a ring and a plain panel, white (tinted when drawn),
// each one world unit across.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>

namespace Korvane::MarkerSprites {

const std::shared_ptr<engine::Sprite>& Disc();
const std::shared_ptr<engine::Sprite>& Ring();
// Pivot on its left edge, so a wider panel grows to the right.
const std::shared_ptr<engine::Sprite>& Panel();

} // namespace Korvane::MarkerSprites
