// The system pointer cursor: an image with a hot spot (the pixel that points, from the image's
// top-left), or the system default. In a window it is the window's cursor; headless it is only
// remembered. Main thread only; the default returns when a PlayerLoop ends.
#pragma once

#include "engine/core/Vector.h"

#include <memory>

namespace engine {

class Texture;

class Cursor {
public:
    // nullptr restores the system default. The hot spot is clamped into the image.
    static void SetCursor(std::shared_ptr<Texture> texture, Vector2 hotspot);
    static const std::shared_ptr<Texture>& texture();
    static Vector2 hotspot();
};

} // namespace engine
