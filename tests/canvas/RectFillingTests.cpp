// The device fills rects on its own surface itself; the pixels must be those SDL's software
// renderer gives in blend mode, for fractional, negative, thin, clipped and translucent rects.
#include "engine/render/detail/RectFilling.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Small enough to compare whole surfaces, and small enough for the gradient below to fit its
// colour channels.
constexpr int Width = 48, Height = 32;

// Neighbouring pixels differ, so a fill that is shifted by one or blended with the wrong
// background shows up. The largest values are 47 * 5 = 235 and 31 * 7 = 217, which stay within a
// byte and do not spill into the next channel. The caller frees the surface.
SDL_Surface* Gradient() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            pixels[y * surface->pitch / 4 + x] = std::uint32_t(x * 5) << 16 | std::uint32_t(y * 7) << 8 | 90;
    return surface;
}

// Rows are stepped by pitch, since a surface may pad them. The top byte is masked off because this
// format does not use it and the two ways of drawing may leave different values there.
std::vector<std::uint32_t> Rgb(const SDL_Surface& surface) {
    std::vector<std::uint32_t> out;
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            out.push_back(pixels[y * surface.pitch / 4 + x] & 0xFFFFFF);
    return out;
}

// Each case starts from two equal gradients, fills one through SDL and the other through FillRect,
// and expects the same pixels everywhere, inside and outside the rect.
TEST(RectFilling, GivesSdlsOwnPixels) {
    struct Case {
        Rect rect;
        Color32 color;
        detail::PixelRect clip;
    };
    const detail::PixelRect all{0, 0, Width, Height};
    // The rects cover whole and fractional edges, overhang on the top left and bottom right, and a
    // size below one pixel. The colours include alpha 1, where rounding matters most, and the last
    // clip has no width.
    const Case cases[] = {
        {{4, 3, 20, 10}, {200, 40, 10, 255}, all},
        {{4.6f, 3.4f, 20.7f, 10.2f}, {200, 40, 10, 255}, all},
        {{-3.5f, -2.2f, 12.9f, 8.8f}, {10, 240, 90, 255}, all},
        {{40.2f, 25.9f, 30, 30}, {10, 240, 90, 255}, all},
        {{10, 10, 0.3f, 0.2f}, {255, 255, 255, 255}, all},
        {{2.5f, 1.5f, 30, 20}, {30, 60, 250, 128}, all},
        {{2.5f, 1.5f, 30, 20}, {255, 255, 255, 1}, all},
        {{2.5f, 1.5f, 30, 20}, {250, 128, 3, 200}, {8, 6, 10, 9}},
        {{0, 0, Width, Height}, {17, 18, 19, 255}, {5, 5, 0, 10}},
    };
    for (const Case& each : cases) {
        SDL_Surface* expected = Gradient();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
        ASSERT_NE(renderer, nullptr);
        // The renderer's default mode overwrites, so without this the translucent cases would be
        // compared with opaque fills.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const SDL_Rect clip{each.clip.x, each.clip.y, each.clip.width, each.clip.height};
        // SDL reads an empty clip as none: leave such a case to clip everything by drawing nothing.
        if (!each.clip.empty()) {
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawColor(renderer, each.color.r, each.color.g, each.color.b, each.color.a);
            const SDL_FRect rect{each.rect.x, each.rect.y, each.rect.width, each.rect.height};
            SDL_RenderFillRectF(renderer, &rect);
        }
        // SDL may queue its drawing commands. The flush makes sure they have reached the surface
        // before its pixels are read.
        SDL_RenderFlush(renderer);
        SDL_Surface* ours = Gradient();
        // Called for the empty clip too, where it must leave the gradient untouched.
        detail::FillRect(*ours, each.clip, each.rect, each.color);
        EXPECT_EQ(Rgb(*ours), Rgb(*expected)) << each.rect.x << "," << each.rect.y << " " << each.rect.width << "x"
                                              << each.rect.height << " alpha " << int(each.color.a);
        // The renderer draws on the expected surface, so it goes before that surface is freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(ours);
    }
}

} // namespace
