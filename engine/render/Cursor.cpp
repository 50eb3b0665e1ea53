/*
 * Remembers the chosen cursor image and hot spot and, when SDL video is running, also builds an
 * SDL cursor from them. SetCursor clamps the hot spot, records both values in the shared state and
 * passes them to ShowNative, which swaps the native cursor and frees the old one. A shutdown hook
 * puts the default back by the same path.
 */
#include "engine/render/Cursor.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <vector>

namespace engine {

namespace {

struct CursorState {
    std::shared_ptr<Texture> texture;
    Vector2 hotspot;
    SDL_Cursor* native = nullptr;
};

CursorState& State() {
    static CursorState state;
    return state;
}

void ShowNative(const Texture* texture, Vector2 hotspot) {
    CursorState& state = State();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Cursor* made = nullptr;
    if (texture) {
        // SDL reads the pixels while it makes the cursor; a copy keeps the texture's own untouched.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(texture->width()) * texture->height());
        for (int y = 0; y < texture->height(); ++y)
            for (int x = 0; x < texture->width(); ++x) {
                const Color32 c = texture->GetPixel(x, y);
                // Packs one pixel as ARGB8888, alpha in the top byte: r 255, g 128, b 0, a 255
                // gives 0xFFFF8000.
                pixels[static_cast<std::size_t>(y) * texture->width() + x] =
                    std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
            }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), texture->width(), texture->height(), 32, texture->width() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            made = SDL_CreateColorCursor(surface, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
            SDL_FreeSurface(surface);
        }
        if (!made) Log::Warning("Cursor: the cursor image could not be used: {0}", SDL_GetError());
    }
    // The new cursor is set before the old one is freed, so the cursor in use is not released. A
    // null made, whether by request or after a failure, selects the default.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (state.native) SDL_FreeCursor(state.native);
    state.native = made;
}

const PlayerLoop::Hook restoreAtShutdown = PlayerLoop::AddShutdownHook([] { Cursor::SetCursor(nullptr, {}); });

} // namespace

void Cursor::SetCursor(std::shared_ptr<Texture> texture, Vector2 hotspot) {
    CursorState& state = State();
    if (texture) {
        // The last pixel is at size minus one: in an image 32 wide, x 40 becomes 31.
        hotspot = {Mathf::Clamp(hotspot.x, 0.0f, static_cast<float>(texture->width() - 1)),
                   Mathf::Clamp(hotspot.y, 0.0f, static_cast<float>(texture->height() - 1))};
    } else {
        hotspot = {};
    }
    if (!texture && !state.texture) return;
    state.texture = std::move(texture);
    state.hotspot = hotspot;
    ShowNative(state.texture.get(), hotspot);
}

const std::shared_ptr<Texture>& Cursor::texture() {
    return State().texture;
}

Vector2 Cursor::hotspot() {
    return State().hotspot;
}

} // namespace engine
