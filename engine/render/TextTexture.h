// The device texture of a text bitmap: made on first use and kept with the (cached) bitmap, so a text
// that stays in the cache is uploaded once. Main thread only.
#pragma once

namespace engine {

class Texture;
struct TextBitmap;

// Nullptr for an empty bitmap or when the texture cannot be made at its size.
Texture* TextTexture(const TextBitmap& bitmap);

} // namespace engine
