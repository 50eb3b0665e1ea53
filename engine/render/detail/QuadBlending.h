// Blends upright texture quads in their colours straight into a 32-bit XRGB surface: each texel times
// the quad's colour, over the destination by the product of their alphas. SDL's software renderer has
// no fast path for colour- or alpha-modulated copies (about three times a plain blend, measured in
// bench_render); this one costs about what its plain blend does. Main thread only.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/detail/PixelRect.h"

#include <cstdint>
#include <span>

struct SDL_Surface;

namespace engine::detail {

// False, drawing nothing, for a quad that scales (destination size not its source's, after
// rounding): the caller draws it another way. `texels` are the texture's rows, 0xAARRGGBB.
bool BlendQuad(SDL_Surface& target, const PixelRect& clip, std::span<const std::uint32_t> texels,
               int textureWidth, int textureHeight, const DrawQuad& quad);

} // namespace engine::detail
