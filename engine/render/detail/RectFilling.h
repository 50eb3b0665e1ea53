// Fills a rect of fractional pixels on a 32-bit XRGB surface the way SDL's software renderer does
// in blend mode (the corner and sides truncated, at least one pixel a side; the colour over the
// pixels by its alpha), pixel for pixel, but an opaque colour as plain row stores: SDL's blended
// fill costs a few nanoseconds a pixel whatever the alpha, and a frame is mostly opaque fills.
// Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/detail/PixelRect.h"

struct SDL_Surface;

namespace engine::detail {

void FillRect(SDL_Surface& target, const PixelRect& clip, const Rect& rect, Color32 color);
// The pixels a fill of the rect covers (before any clip).
PixelRect FilledPixels(const Rect& rect);

} // namespace engine::detail
