// What the module draws on: a real window (resizable, high-DPI aware) or an off-screen surface for
// headless runs and tests. While open it renders every frame in the Render phase: it lets the draw
// sources (canvases, cameras) fill one DrawList in their order and draws it over the background (the
// off-screen surface keeps its pixels and draws again only what changed) and presents. A window
// feeds Input and Screen in the Time phase and sends its close button to the close handler (by default
// Application::Quit). One display at a time. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/RenderDevice.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct DisplayOptions {
    bool headless = true;
    int width = 1280;
    int height = 720;
    std::string title = "timing";
    Color background{0.04f, 0.04f, 0.06f, 1};
};

class Display {
public:
    // Opens the window or the surface and sets Screen's size (and dpi for a window). Throws
    // std::runtime_error when SDL fails.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    static Display* current();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool headless() const { return window_ == nullptr; }
    RenderDevice& device() { return *device_; }
    const DrawList& lastFrame() const { return list_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    void SetBackground(Color color) { options_.background = color; }

    // Renders a frame now (the Render phase does it each frame).
    void RenderFrame();
    // The last frame as PNG; false and a log line on failure.
    bool SaveScreenshot(const std::string& path);

    // A source adds to the frame's list (or draws into render textures first). Lower order runs first.
    using DrawSource = std::function<void(RenderDevice& device, DrawList& list)>;
    static std::uint64_t AddDrawSource(int order, DrawSource source);
    static void RemoveDrawSource(std::uint64_t id);

    static void SetCloseHandler(std::function<void()> handler);

private:
    explicit Display(const DisplayOptions& options);
    void PumpEvents();
    void SyncScreen();

    DisplayOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    DrawList list_;
    std::uint64_t framesDrawn_ = 0;
    PlayerLoop::Hook eventHook_, renderHook_;
};

} // namespace engine
