/*
 * Copies a text bitmap into a texture once and afterwards returns the texture stored with it.
 */
#include "engine/render/TextTexture.h"

#include "engine/render/Texture.h"
#include "engine/text/TextBitmap.h"

#include <cstring>

namespace engine {

Texture* TextTexture(const TextBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
    if (!bitmap.deviceCopy) {
        auto texture = Texture::Create(bitmap.width, bitmap.height);
        // Create clamps sides to 8192, so a 9000-pixel-wide bitmap would overrun the smaller
        // texture in the copy.
        if (texture->width() != bitmap.width || texture->height() != bitmap.height) return nullptr;
        std::memcpy(texture->pixels().data(), bitmap.pixels.data(), bitmap.bytes());
        texture->Apply();
        bitmap.deviceCopy = std::move(texture);
    }
    return static_cast<Texture*>(bitmap.deviceCopy.get());
}

} // namespace engine
