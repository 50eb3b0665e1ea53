// Loads textures and sprites from image files (PNG, JPEG, SVG) once: a second load of a path while the
// first is still held returns the same texture; the file is released with its last holder. Paths are
// the caller's (content-folder files); a failing file logs and yields nullptr. Main thread only.
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {

class TextureCache {
public:
    static std::shared_ptr<Texture> Load(const std::string& path);
    // The whole image as a sprite with its pivot at the centre; one sprite per texture while held.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // Files currently held.
    static std::size_t count();
};

} // namespace engine
