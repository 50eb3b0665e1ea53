/*
 * Runs the drawing surface, either an SDL window or an offscreen device, and ties it to the frame
 * loop. Open creates the device and adds the hooks: with a window, PumpEvents turns SDL events
 * into Input calls and then updates Screen; in both modes RenderFrame collects the draw sources
 * into one list and presents it. With a window, size flows from the window to Screen; without one,
 * Open sets Screen and later frames follow it. Draw sources and the close handler live outside the
 * Display, so they can be set before one is open.
 */
#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

Display* currentDisplay = nullptr;

struct Source {
    int order;
    std::uint64_t id;
    Display::DrawSource draw;
};

std::vector<Source>& Sources() {
    static std::vector<Source> sources;
    return sources;
}
std::uint64_t nextSourceId = 1;

// Asks the application to quit until SetCloseHandler replaces it; with an empty handler, close
// requests are ignored.
std::function<void()>& CloseHandler() {
    static std::function<void()> handler = [] { Application::Quit(); };
    return handler;
}

// Both Shift keys share one code, as do both Control keys and both Enter keys, and the back key
// acts as Escape. A key missing from the table gives None.
KeyCode ToKey(SDL_Keycode key) {
    static const std::map<SDL_Keycode, KeyCode> keys{{SDLK_ESCAPE, KeyCode::Escape},
                                                     {SDLK_AC_BACK, KeyCode::Escape},
                                                     {SDLK_RETURN, KeyCode::Return},
                                                     {SDLK_KP_ENTER, KeyCode::Return},
                                                     {SDLK_BACKSPACE, KeyCode::Backspace},
                                                     {SDLK_DELETE, KeyCode::Delete},
                                                     {SDLK_TAB, KeyCode::Tab},
                                                     {SDLK_LEFT, KeyCode::LeftArrow},
                                                     {SDLK_RIGHT, KeyCode::RightArrow},
                                                     {SDLK_UP, KeyCode::UpArrow},
                                                     {SDLK_DOWN, KeyCode::DownArrow},
                                                     {SDLK_HOME, KeyCode::Home},
                                                     {SDLK_END, KeyCode::End},
                                                     {SDLK_LSHIFT, KeyCode::LeftShift},
                                                     {SDLK_RSHIFT, KeyCode::LeftShift},
                                                     {SDLK_LCTRL, KeyCode::LeftControl},
                                                     {SDLK_RCTRL, KeyCode::LeftControl},
                                                     {SDLK_a, KeyCode::A},
                                                     {SDLK_c, KeyCode::C},
                                                     {SDLK_v, KeyCode::V},
                                                     {SDLK_x, KeyCode::X}};
    auto found = keys.find(key);
    return found == keys.end() ? KeyCode::None : found->second;
}

// The numbers differ from SDL's, where middle is 2 and right is 3; here right is 1 and middle is
// 2. Other buttons give -1.
int ToButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

Display::Display(const DisplayOptions& options)
    : options_(options) {}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (currentDisplay) throw std::logic_error("Only one Display may be open at a time");
    std::unique_ptr<Display> display(new Display(options));
    if (options.headless) {
        display->device_ = RenderDevice::CreateOffscreen(options.width, options.height);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("No video: ") + SDL_GetError());
        display->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!display->window_) {
            // The message is copied before the subsystem quits, which could change it. The quit is
            // needed here because the destructor does it only when there is a window.
            const std::string error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Window failed: " + error);
        }
        display->device_ = RenderDevice::CreateForWindow(display->window_);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(display->device_->native(), &info);
        Log::Info("Window open: {0}x{1} pixels, {2} renderer, {3}", display->device_->width(),
                  display->device_->height(), info.name ? info.name : "unknown", SDL_GetCurrentVideoDriver());
        // The hooks hold a raw pointer, so they must not outlive the Display.
        display->eventHook_ = PlayerLoop::AddHook(FramePhase::Time, [d = display.get()] { d->PumpEvents(); });
    }
    display->SyncScreen();
    display->renderHook_ = PlayerLoop::AddHook(FramePhase::Render, [d = display.get()] { d->RenderFrame(); });
    // Set last, so an Open that throws leaves no Display registered and can be tried again.
    currentDisplay = display.get();
    return display;
}

Display* Display::current() {
    return currentDisplay;
}

Display::~Display() {
    if (currentDisplay == this) currentDisplay = nullptr;
    // The device was made for the window, so it goes first.
    device_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Display::SyncScreen() {
    if (!window_) {
        // SetResolution may reset the safe area, so it is called only when the size differs.
        if (Screen::width() != options_.width || Screen::height() != options_.height)
            Screen::SetResolution(options_.width, options_.height);
        return;
    }
    const int w = device_->width(), h = device_->height();
    if (Screen::width() != w || Screen::height() != h) Screen::SetResolution(w, h);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        int windowWidth = 0;
        SDL_GetWindowSize(window_, &windowWidth, nullptr);
        // A high-DPI drawable has more pixels than window points; the density follows the pixels.
        const float ratio = windowWidth > 0 ? static_cast<float>(w) / windowWidth : 1;
        // With a drawable 2560 wide in a window of 1280 points the ratio is 2, so 96 dpi becomes
        // 192.
        if (Screen::dpi() != dpi * ratio) Screen::SetDpi(dpi * ratio);
    }
}

void Display::PumpEvents() {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float scaleX = static_cast<float>(device_->width()) / std::max(1, windowWidth);
    const float scaleY = static_cast<float>(device_->height()) / std::max(1, windowHeight);
    // Turns window points with a top-left origin into pixels with a lower-left one. In a 1280x720
    // window with a 2560x1440 drawable, (100, 50) becomes (200, 1340).
    auto pointer = [&](int x, int y) {
        return Vector2(x * scaleX, static_cast<float>(device_->height()) - y * scaleY);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            if (CloseHandler()) CloseHandler()();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE && CloseHandler()) CloseHandler()();
            break;
        case SDL_MOUSEMOTION:
            Input::SetMousePosition(pointer(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Input::SetMousePosition(pointer(event.button.x, event.button.y));
            Input::SetMouseButton(ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Input::AddScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Input::SetKey(ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::AddText(event.text.text);
            break;
        default:
            break;
        }
    }
    // Window resizes have no case above; this call picks up the new size once the queue is empty.
    SyncScreen();
}

void Display::RenderFrame() {
    if (!window_) {
        // Without a window Screen decides the size: after a rotation from 1080x1920 to 1920x1080
        // the device follows here, before drawing.
        options_.width = Screen::width();
        options_.height = Screen::height();
        device_->Resize(options_.width, options_.height);
    }
    list_.Clear();
    // A source may add or remove sources: draw from a copy, kept to reuse its room next frame.
    static std::vector<Source> drawing;
    // A source removed during this pass is still called this time, so what it draws from must last
    // until the pass ends.
    drawing = Sources();
    for (const Source& source : drawing)
        source.draw(*device_, list_);
    drawing.clear();
    device_->DrawFrame(list_, options_.background);
    device_->Present();
    ++framesDrawn_;
}

bool Display::SaveScreenshot(const std::string& path) {
    // Draws a frame only if there has been none; otherwise the file shows what was drawn last.
    if (framesDrawn_ == 0) RenderFrame();
    return device_->SavePng(path);
}

std::uint64_t Display::AddDrawSource(int order, DrawSource source) {
    auto& sources = Sources();
    const std::uint64_t id = nextSourceId++;
    // upper_bound finds the place after equal orders, so sources with the same order draw in the
    // order they were added: with 0, 10, 10 present, a new 10 goes last and a 5 goes second.
    auto at = std::upper_bound(sources.begin(), sources.end(), order,
                               [](int value, const Source& each) { return value < each.order; });
    sources.insert(at, Source{order, id, std::move(source)});
    return id;
}

void Display::RemoveDrawSource(std::uint64_t id) {
    std::erase_if(Sources(), [id](const Source& each) { return each.id == id; });
}

void Display::SetCloseHandler(std::function<void()> handler) {
    CloseHandler() = std::move(handler);
}

} // namespace engine
