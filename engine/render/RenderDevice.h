// Draws DrawLists with SDL2's renderer, onto an off-screen surface (headless runs and tests; no video
// subsystem needed) or into a window. One device is current at a time; textures create their device
// copies on the current device. Fills use BLEND mode and copies skip colour modulation unless tinted:
// the software renderer's fast paths. Fills and coloured quads (text glyphs) are drawn by the device
// itself onto its off-screen surface, with SDL's pixels, and through SDL elsewhere. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/detail/FrameDamage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderTexture;

class RenderDevice {
public:
    // Becomes current. Throws std::runtime_error when SDL cannot make the renderer.
    static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height);
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window);
    static RenderDevice* current();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Output size in pixels (a high-DPI window's drawable size).
    int width() const;
    int height() const;
    // Off-screen only: a new surface of that size.
    void Resize(int width, int height);

    void Clear(Color color);
    void Draw(const DrawList& list);
    // A whole frame: the list over a cleared background. Off-screen the device keeps the last
    // frame's pixels and draws again only the regions whose drawing changed, with the same result.
    void DrawFrame(const DrawList& list, Color background);
    // Draws into the texture (cleared first when a colour is given), then back to the screen.
    void DrawInto(RenderTexture& target, const DrawList& list, std::optional<Color> clear);
    // Shows the frame (windows); a no-op off-screen.
    void Present();

    // The last drawn frame, rows top to bottom, 0xAARRGGBB.
    std::vector<std::uint32_t> ReadPixels();
    Color32 ReadPixel(int x, int y);
    // Writes the frame as PNG; false and a log line on failure.
    bool SavePng(const std::string& path);

    SDL_Renderer* native() const { return renderer_; }
    // Changes whenever a device is made, so textures know when their device copy went with an old one.
    std::uint64_t id() const { return id_; }

private:
    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);
    bool KeepsFrames() const;
    // Drawing onto the off-screen surface itself (not into a render texture): quads and fills are
    // written here rather than through SDL.
    bool DrawsOnOwnSurface() const;
    void ExecuteList(const DrawList& list);
    void ExecuteCommand(const DrawList& list, const DrawCommand& command, const detail::PixelRect& clip);
    void DrawRegion(const DrawList& list, const detail::PixelRect& region, Color32 background);
    void ApplyClip(const std::vector<Rect>& clips);
    void DrawQuads(Texture& texture, const DrawQuad* quads, std::uint32_t count, const detail::PixelRect& clip);
    void AddQuadGeometry(const Texture& texture, const DrawQuad& quad);
    void RenderGeometry(Texture* texture, const DrawVertex* vertices, std::uint32_t vertexCount,
                        const int* indices, std::uint32_t indexCount);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::uint64_t id_ = 0;
    std::vector<Rect> clips_;
    detail::FrameDamage damage_;
    std::vector<std::uint32_t> regionCommands_; // the commands of the region being drawn
    // Quads drawn as geometry, reused across frames.
    std::vector<DrawVertex> quadVertices_;
    std::vector<int> quadIndices_;
};

} // namespace engine
