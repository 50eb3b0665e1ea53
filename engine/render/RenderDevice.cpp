/*
 * Turns a DrawList into pixels by one of two paths. A window clears and draws the whole list
 * through SDL, tracking nested clips on a stack. An off-screen device keeps its surface between
 * frames and, for each damaged region, replays only the commands that touch it. Both paths end in
 * ExecuteCommand, which either writes to the surface directly or hands the work to SDL. SDL queues
 * its commands, so each direct write is preceded by a flush to keep the list's order.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/QuadBlending.h"
#include "engine/render/detail/RectFilling.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// The most recently constructed device. It is not owned here.
RenderDevice* currentDevice = nullptr;
// Ids are handed out once and not reused; starting at 1 leaves 0 free to mean no device.
std::uint64_t nextDeviceId = 1;

SDL_FRect ToSdl(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Rect ToSdl(const detail::PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Alpha counts too: white at half alpha is still a tint and needs modulation.
bool IsWhite(Color32 c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

} // namespace

// Takes ownership of the renderer and the surface, which the destructor releases. The window is
// only remembered, for Present.
RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer)
    , surface_(surface)
    , window_(window)
    , id_(nextDeviceId++) {
    currentDevice = this;
}

RenderDevice::~RenderDevice() {
    // SDL frees the renderer's textures with it; textures see the id change and recreate theirs.
    SDL_DestroyRenderer(renderer_);
    // Freed after the renderer, because a software renderer draws into this surface.
    if (surface_) SDL_FreeSurface(surface_);
    // A newer device may already have taken over, and must stay current.
    if (currentDevice == this) currentDevice = nullptr;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
    // Sizes below 1 are raised to 1. The format uses 4 bytes per pixel, which KeepsFrames
    // requires.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGB888);
    if (!surface) throw std::runtime_error(std::string("Off-screen surface failed: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Software renderer failed: ") + SDL_GetError());
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface, nullptr));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window) {
    // Index -1 lets SDL choose the first driver that supports the flags; target textures are
    // needed for DrawInto.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) throw std::runtime_error(std::string("Window renderer failed: ") + SDL_GetError());
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr, window));
}

RenderDevice* RenderDevice::current() {
    return currentDevice;
}

// SDL reports the size of the current render target, so while DrawInto runs this is the texture's
// width, not the screen's.
int RenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Builds the new surface and renderer before releasing the old pair, so a failure leaves the
// device drawing at its former size. Does nothing for a window device, which has no surface.
void RenderDevice::Resize(int width, int height) {
    if (!surface_ || (surface_->w == width && surface_->h == height)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error("Off-screen surface of {0}x{1} failed: {2}", width, height, SDL_GetError());
        return;
    }
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    // The new surface holds none of the last frame's pixels, so the next DrawFrame must not rely
    // on them.
    damage_.Invalidate();
    renderer_ = renderer;
    surface_ = surface;
    // Destroying the old renderer freed its textures; the new id tells their owners to create them
    // again.
    id_ = nextDeviceId++;
}

void RenderDevice::Clear(Color color) {
    // This changes pixels behind the frame record's back, so the next DrawFrame cannot treat them
    // as its own last frame.
    damage_.Invalidate();
    const Color32 c = color;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Draws over whatever the screen already holds; call Clear first for a fresh background.
void RenderDevice::Draw(const DrawList& list) {
    damage_.Invalidate();
    SDL_SetRenderTarget(renderer_, nullptr);
    ExecuteList(list);
}

bool RenderDevice::KeepsFrames() const {
    return surface_ && surface_->format->BytesPerPixel == 4;
}

// With no render target set, SDL draws to the surface itself. While DrawInto has a texture bound
// this is false, and fills and quads go through SDL.
bool RenderDevice::DrawsOnOwnSurface() const {
    return KeepsFrames() && !SDL_GetRenderTarget(renderer_);
}

// Without a kept surface the whole frame is drawn again. Otherwise Update compares the list with
// the previous one, and only the regions it returns are repainted; when it returns none, the
// surface stays as it was.
void RenderDevice::DrawFrame(const DrawList& list, Color background) {
    if (!KeepsFrames()) {
        Clear(background);
        Draw(list);
        return;
    }
    const Color32 c = background;
    SDL_SetRenderTarget(renderer_, nullptr);
    // DrawRegion calls ExecuteCommand directly, so the blend mode that ExecuteList would set has
    // to be set here.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const std::vector<detail::PixelRect>& damaged = damage_.Update(list, c, surface_->w, surface_->h);
    regionCommands_.reserve(list.commands().size());
    for (const detail::PixelRect& region : damaged)
        DrawRegion(list, region, c);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// The background, then every command that reaches into the region, clipped to it; what the last
// opaque fill over the whole region hides is not drawn. One pass over the list finds both the
// commands that reach into the region and where drawing starts.
void RenderDevice::DrawRegion(const DrawList& list, const detail::PixelRect& region, Color32 background) {
    // The extents run parallel to the commands (same index), so damage_.Update must have been
    // called with this very list first.
    const auto& commands = list.commands();
    const auto& extents = damage_.extents();
    regionCommands_.clear();
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!extents[i].bounds.Overlaps(region)) continue;
        const DrawCommand& command = commands[i];
        // The fill is tested after its clip is applied, since a large fill inside a small clip may
        // leave part of the region showing. Its alpha must be 255, or what lies below would show
        // through.
        if (command.kind == DrawCommand::Kind::Fill && command.color.a == 255 &&
            detail::Intersect(detail::FilledPixels(command.destination), extents[i].clip).Contains(region)) {
            // Taken before the push below, so the covering fill is itself the first command drawn.
            // With an image, then a covering fill, then text, regionCommands_ becomes {0, 1, 2}
            // and first is 1: the image is skipped. A later covering fill moves first further on.
            first = regionCommands_.size();
            covered = true;
        }
        regionCommands_.push_back(static_cast<std::uint32_t>(i));
    }
    if (!covered) {
        // Queued SDL commands must reach the surface before it is written directly, or they would
        // land on top of the background.
        SDL_RenderFlush(renderer_);
        const SDL_Rect area = ToSdl(region);
        // The renderer sets the surface's clip again before its next command.
        SDL_SetClipRect(surface_, nullptr);
        SDL_FillRect(surface_, &area, SDL_MapRGBA(surface_->format, background.r, background.g, background.b, background.a));
    }
    // Stands for no clip set yet, so the first command sets its own. After that, neighbours
    // sharing a clip save an SDL call.
    detail::PixelRect applied{-1, -1, -1, -1};
    for (std::size_t at = first; at < regionCommands_.size(); ++at) {
        const std::uint32_t i = regionCommands_[at];
        const detail::PixelRect clip = detail::Intersect(extents[i].clip, region);
        if (clip != applied) {
            const SDL_Rect rect = ToSdl(clip);
            SDL_RenderSetClipRect(renderer_, &rect);
            applied = clip;
        }
        ExecuteCommand(list, commands[i], clip);
    }
}

// On failure the target's contents and draw count stay as they were. Native is fetched before the
// target is bound, as it may have to create the texture.
void RenderDevice::DrawInto(RenderTexture& target, const DrawList& list, std::optional<Color> clear) {
    SDL_Texture* texture = target.native();
    if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0) {
        Log::Error("Drawing into a {0}x{1} render texture failed: {2}", target.width(), target.height(),
                   SDL_GetError());
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (clear) {
        const Color32 c = *clear;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
    ExecuteList(list);
    // ReadBack compares this count with the one it last read at, so a missed increment would leave
    // stale pixels in its copy.
    ++target.drawCount_;
    target.Touch();
    // Back to the screen, so that DrawsOnOwnSurface holds again for later drawing.
    SDL_SetRenderTarget(renderer_, nullptr);
}

// Only the innermost entry matters, because ExecuteList stores each clip already intersected with
// those around it.
void RenderDevice::ApplyClip(const std::vector<Rect>& clips) {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect = ToSdl(detail::PixelsOf(clips.back()));
    // SDL reads an empty clip rect as "no clip"; a 1-pixel rect off screen clips everything.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void RenderDevice::ExecuteList(const DrawList& list) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.commands()) {
        switch (command.kind) {
        case DrawCommand::Kind::PushClip:
            // Storing the intersection lets a pop restore the outer clip with no recomputation. An
            // outer clip spanning x 0 to 100 and an inner one spanning 50 to 150 store 50 to 100.
            clips_.push_back(clips_.empty() ? command.destination
                                            : detail::IntersectClip(clips_.back(), command.destination));
            ApplyClip(clips_);
            break;
        case DrawCommand::Kind::PopClip:
            // A pop without a matching push is ignored.
            if (!clips_.empty()) clips_.pop_back();
            ApplyClip(clips_);
            break;
        default: {
            // With no clip pushed, the limit is the whole current target, which may be a render
            // texture.
            detail::PixelRect clip{0, 0, width(), height()};
            if (!clips_.empty()) clip = detail::PixelsOf(clips_.back());
            ExecuteCommand(list, command, clip);
            break;
        }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// A drawing command in the clip already set (given too for the quads blended here).
void RenderDevice::ExecuteCommand(const DrawList& list, const DrawCommand& command, const detail::PixelRect& clip) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    {
        switch (command.kind) {
        case DrawCommand::Kind::Fill: {
            if (DrawsOnOwnSurface()) {
                // Fills bypass SDL's queue here, so earlier queued copies and geometry must be
                // finished first to stay underneath.
                SDL_RenderFlush(renderer_);
                detail::FillRect(*surface_, clip, command.destination, command.color);
                break;
            }
            const SDL_FRect rect = ToSdl(command.destination);
            SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderFillRectF(renderer_, &rect);
            break;
        }
        case DrawCommand::Kind::Copy: {
            SDL_Texture* texture = command.texture->native();
            if (!texture) break;
            const SDL_Rect source = ToSdl(detail::PixelsOf(command.source));
            SDL_FRect destination = ToSdl(command.destination);
            const bool tinted = !IsWhite(command.color);
            // Modulation is state kept on the SDL texture. It is put back to white after the copy,
            // because untinted copies set nothing and would inherit the tint.
            if (tinted) {
                SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
                SDL_SetTextureAlphaMod(texture, command.color.a);
            }
            SDL_RenderCopyF(renderer_, texture, &source, &destination);
            if (tinted) {
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            break;
        }
        case DrawCommand::Kind::Geometry:
            RenderGeometry(command.texture, vertices.data() + command.firstVertex, command.vertexCount,
                           indices.data() + command.firstIndex, command.indexCount);
            break;
        case DrawCommand::Kind::Quads:
            DrawQuads(*command.texture, list.quads().data() + command.firstQuad, command.quadCount, clip);
            break;
        // Nothing to draw. DrawRegion can pass these in, but it takes each command's clip from the
        // extents.
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip:
            break;
        }
    }
}

// Onto the device's own surface the quads are blended here (SDL's software copies with colour
// modulation are about three times slower); into a render texture or a window they go to SDL as
// geometry, colour per vertex (one call; a GPU draws it at once).
void RenderDevice::DrawQuads(Texture& texture, const DrawQuad* quads, std::uint32_t count,
                             const detail::PixelRect& clip) {
    // A render texture's pixels live in SDL, so blending it here would need a read-back; it goes
    // through geometry instead.
    const bool ownSurface = DrawsOnOwnSurface() && !dynamic_cast<RenderTexture*>(&texture);
    quadVertices_.clear();
    quadIndices_.clear();
    if (ownSurface) {
        SDL_RenderFlush(renderer_);
        const std::span<const std::uint32_t> texels = texture.pixels();
        for (std::uint32_t i = 0; i < count; ++i) {
            // Quads that BlendQuad declines are collected as geometry and drawn in one call after
            // the loop.
            if (!detail::BlendQuad(*surface_, clip, texels, texture.width(), texture.height(), quads[i]))
                AddQuadGeometry(texture, quads[i]);
        }
    } else {
        for (std::uint32_t i = 0; i < count; ++i)
            AddQuadGeometry(texture, quads[i]);
    }
    if (quadIndices_.empty()) return;
    RenderGeometry(&texture, quadVertices_.data(), static_cast<std::uint32_t>(quadVertices_.size()),
                   quadIndices_.data(), static_cast<std::uint32_t>(quadIndices_.size()));
}

void RenderDevice::RenderGeometry(Texture* texture, const DrawVertex* vertices, std::uint32_t vertexCount,
                                  const int* indices, std::uint32_t indexCount) {
    SDL_Texture* native = texture ? texture->native() : nullptr;
    // A texture without a device copy draws nothing; passing null on to SDL would draw the shape
    // untextured.
    if (texture && !native) return;
    // SDL reads the vertices in place, stepping by sizeof(DrawVertex). Position must stay the
    // first member, as its pointer is the start of the vertex; colour and uv are found by
    // offsetof.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(vertices);
    SDL_RenderGeometryRaw(
        renderer_, native, reinterpret_cast<const float*>(bytes), sizeof(DrawVertex),
        reinterpret_cast<const SDL_Color*>(bytes + offsetof(DrawVertex, color)), sizeof(DrawVertex),
        reinterpret_cast<const float*>(bytes + offsetof(DrawVertex, uv)), sizeof(DrawVertex),
        static_cast<int>(vertexCount), indices, static_cast<int>(indexCount), sizeof(int));
}

// Converts texture pixels to the 0 to 1 range SDL expects: a source from x 32 to 48 in a texture
// 128 wide gives u 0.25 to 0.375. The corners run clockwise from the top left and form two
// triangles; the second quad in the buffer starts at vertex 4, so its indices are 4, 5, 6, 4, 6,
// 7.
void RenderDevice::AddQuadGeometry(const Texture& texture, const DrawQuad& quad) {
    if (quad.color.a == 0) return;
    const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    const float u0 = quad.source.xMin() / w, u1 = quad.source.xMax() / w;
    const float v0 = quad.source.yMin() / h, v1 = quad.source.yMax() / h;
    const Rect& d = quad.destination;
    const Color32 c = quad.color;
    const int first = static_cast<int>(quadVertices_.size());
    quadVertices_.push_back({{d.xMin(), d.yMin()}, c, {u0, v0}});
    quadVertices_.push_back({{d.xMax(), d.yMin()}, c, {u1, v0}});
    quadVertices_.push_back({{d.xMax(), d.yMax()}, c, {u1, v1}});
    quadVertices_.push_back({{d.xMin(), d.yMax()}, c, {u0, v1}});
    for (int corner : {0, 1, 2, 0, 2, 3})
        quadIndices_.push_back(first + corner);
}

void RenderDevice::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

// A failed read is logged, and the result still has the full size.
std::vector<std::uint32_t> RenderDevice::ReadPixels() {
    const int w = width(), h = height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        Log::Error("Reading the frame failed: {0}", SDL_GetError());
    return pixels;
}

Color32 RenderDevice::ReadPixel(int x, int y) {
    std::uint32_t pixel = 0;
    SDL_Rect rect{x, y, 1, 1};
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // Unpacks 0xAARRGGBB: 0xFF204060 gives red 0x20, green 0x40, blue 0x60 and alpha 0xFF. If
    // nothing was read, pixel is still 0 and all four are 0.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

bool RenderDevice::SavePng(const std::string& path) {
    auto pixels = ReadPixels();
    // The surface borrows the vector's memory without copying it. The vector must therefore
    // outlive it, and the alpha change made below still reaches the file.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width(), height(), 32,
                                                              width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("Screenshot {0} failed: {1}", path, SDL_GetError());
        return false;
    }
    // The frame is opaque: drop alpha so viewers do not show a transparent window.
    for (auto& pixel : pixels)
        pixel |= 0xff000000u;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Screenshot {0} failed: {1}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
