// The C host interface over the player loop and the host bridge.
#include "timing/host.h"

#include "app/host/ModuleScreen.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "pages/SessionPageScenes.h"
#include "shell/ShellScenes.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/screen/SafeArea.h"

#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <string>

// The state behind the handle a host holds. It owns the player loop and the screen, and its
// address is captured by the host-call handler and the flush hook, so it must not move or be freed
// while those are set.
struct timing_module {
    std::optional<engine::PlayerLoop> loop;
    std::unique_ptr<app::ModuleScreen> screen;
    // Calls made before the bridge exists wait here; once it does, each frame hands them on in order.
    std::deque<std::pair<std::string, std::string>> held;
    engine::PlayerLoop::Hook flush;
    timing_host_callback callback = nullptr;
    void* userData = nullptr;
    // Inside timing_run_frame or timing_run_for: a destroy asked for then waits for the run to end.
    bool running = false;
    bool destroyAfterRun = false;
};

namespace {

// At most one module exists at a time: Create refuses another while this is set, and Destroy
// clears it. The entry points compare a handle with it before reading through the handle.
timing_module* current = nullptr;

// The module in the process, not waiting to be freed.
bool IsLive(const timing_module* module) {
    return module == current && !module->destroyAfterRun;
}

// The whole text must be one number that fits an int: "30" and "-1" pass, while "", "+30", "30
// fps" and "3000000000" do not.
bool IsInteger(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The bridge's own checks, made before the call is queued so that a bad call changes nothing.
timing_status Check(const std::string& method, const char* argument) {
    const std::string text = argument ? argument : "";
    std::string reason;
    if (method == "LaunchLiveMode" || method == "LaunchReplayMode") {
        if (!Korvane::ShellBridge::PrepareLaunch(text, method == "LaunchLiveMode", reason)) {
            engine::Log::Error("timing_call({0}): {1}", method, reason);
            return TIMING_ERROR_INVALID_ARGUMENT;
        }
        return TIMING_OK;
    }
    if (method == "SetScreenSleepTimeout" || method == "SetTargetFPS") {
        return IsInteger(text) ? TIMING_OK : TIMING_ERROR_INVALID_ARGUMENT;
    }
    // The parsed values are dropped here; what counts is whether parsing throws. An empty
    // orientation is accepted without being parsed.
    try {
        if (method == "SetSafeAreaInsets") {
            Korvane::SafeAreaInsets::Parse(text);
            return TIMING_OK;
        }
        if (method == "SetScreenOrientation") {
            if (!text.empty()) Korvane::ParseScreenOrientation(text);
            return TIMING_OK;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("timing_call({0}): {1}", method, e.what());
        return TIMING_ERROR_INVALID_ARGUMENT;
    }
    if (method == "RestartAudio") return TIMING_OK;
    if (method == "ShowDevelopmentLauncher") {
        boost::json::value document;
        return engine::json::TryParse(text, document) && document.is_object() ? TIMING_OK
                                                                              : TIMING_ERROR_INVALID_ARGUMENT;
    }
    // A method without a branch above ends here, so a new bridge method needs its own check before
    // a host can call it.
    return TIMING_ERROR_UNKNOWN_METHOD;
}

// Keeps exceptions from crossing the C interface: one derived from std::exception is logged and
// becomes an internal error status.
template <class F> timing_status Guarded(F&& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        engine::Log::Error("timing: {0}", e.what());
        return TIMING_ERROR_INTERNAL;
    }
}

// The handler and the flush hook go first because both hold this module's pointer. The screen goes
// before the loop, since it has a hook of its own on the loop's frames.
void Destroy(timing_module* module) {
    engine::HostActivity::SetHandler({});
    module->flush.Remove();
    module->screen.reset();
    module->loop.reset();
    delete module;
    current = nullptr;
}

// Runs frames, then frees the module when a callback destroyed it meanwhile.
template <class F> timing_status RunGuarded(timing_module* module, F&& frames) {
    // Frames do not nest: a host callback that asks for another frame gets a bad state, and the
    // outer run carries on.
    if (module->running) {
        engine::Log::Error("timing: a frame was run from inside a host callback; it is refused");
        return TIMING_ERROR_BAD_STATE;
    }
    module->running = true;
    const timing_status status = Guarded([&] {
        frames();
        return TIMING_OK;
    });
    module->running = false;
    // The status is already in a local, because the module may be gone after this. The caller gets
    // the status of the run, not that of the clean-up.
    if (module->destroyAfterRun)
        Guarded([&] {
            Destroy(module);
            return TIMING_OK;
        });
    return status;
}

timing_status Create(int width, int height, timing_clock clock, timing_host_callback callback,
                     void* user_data, timing_module** module, bool window) {
    // Each side may be 1 to 16384 pixels, and the out pointer is required because it is the only
    // way the host gets its handle.
    if (!module || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return TIMING_ERROR_INVALID_ARGUMENT;
    if (clock != TIMING_CLOCK_REAL && clock != TIMING_CLOCK_SIMULATED) return TIMING_ERROR_INVALID_ARGUMENT;
    if (current) return TIMING_ERROR_BAD_STATE;
    return Guarded([&] {
        auto made = std::make_unique<timing_module>();
        made->callback = callback;
        made->userData = user_data;
        made->loop.emplace(engine::PlayerLoop::Mode::Headless, clock == TIMING_CLOCK_REAL
                                                                   ? engine::PlayerLoop::Clock::Real
                                                                   : engine::PlayerLoop::Clock::Simulated);
        engine::Screen::SetResolution(width, height);
        made->screen = std::make_unique<app::ModuleScreen>(window, width, height);
        timing_module* self = made.get();
        engine::HostActivity::SetHandler([self](const engine::HostCall& call) {
            // The callback may be null from the start, and timing_destroy also clears it in the
            // middle of a run.
            if (!self->callback) return;
            // Only the first argument is handed on, and null stands for none. The pointers belong
            // to the call, so a host that wants to keep the text has to copy it.
            const char* argument = call.arguments.empty() ? nullptr : call.arguments.front().c_str();
            self->callback(self->userData, call.method.c_str(), argument);
        });
        self->flush = engine::PlayerLoop::AddHook(engine::FramePhase::Time, [self] {
            if (!Korvane::ShellScenes::Bridge()) return;
            for (auto& [method, argument] : self->held)
                engine::HostActivity::SendMessage(Korvane::ShellBridge::ObjectName, method, argument);
            self->held.clear();
        });
        Korvane::ShellScenes::Register();
        Korvane::SessionPageScenes::Register();
        engine::SceneManager::LoadScene("Splash");
        // Ownership leaves the unique_ptr only here, after the set-up steps: an exception before
        // this leaves current null and the host's pointer unwritten.
        current = made.release();
        *module = current;
        return TIMING_OK;
    });
}

} // namespace

extern "C" {

timing_status timing_create(int width, int height, timing_clock clock, timing_host_callback callback,
                            void* user_data, timing_module** module) {
    return Create(width, height, clock, callback, user_data, module, false);
}

timing_status timing_create_window(int width, int height, timing_clock clock, timing_host_callback callback,
                                   void* user_data, timing_module** module) {
    return Create(width, height, clock, callback, user_data, module, true);
}

timing_status timing_set_screen(timing_module* module, float dpi, timing_orientation orientation) {
    // A dpi of 0 means leave it as it is. The range is tested in negated form so that NaN, which
    // fails both comparisons, is refused as well.
    if (!module || !(dpi >= 0 && dpi <= 10000)) return TIMING_ERROR_INVALID_ARGUMENT;
    if (orientation != TIMING_ORIENTATION_UNCHANGED && orientation != TIMING_ORIENTATION_PORTRAIT &&
        orientation != TIMING_ORIENTATION_LANDSCAPE)
        return TIMING_ERROR_INVALID_ARGUMENT;
    if (module != current) return TIMING_ERROR_BAD_STATE;
    return Guarded([&] {
        if (dpi > 0) engine::Screen::SetDpi(dpi);
        if (orientation == TIMING_ORIENTATION_PORTRAIT)
            engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        if (orientation == TIMING_ORIENTATION_LANDSCAPE)
            engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
        return TIMING_OK;
    });
}

timing_status timing_screenshot(timing_module* module, const char* path) {
    if (!module || !path || !*path) return TIMING_ERROR_INVALID_ARGUMENT;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    // The screen draws a new frame for the picture, so this does not depend on a frame having been
    // run just before.
    return Guarded([&] { return module->screen->SaveScreenshot(path) ? TIMING_OK : TIMING_ERROR_INTERNAL; });
}

// Success means accepted, not carried out: the call is checked now and sent to the bridge by the
// flush hook in a later frame. "SetTargetFPS" with "60" is queued, while with "fast" it returns an
// invalid argument and the queue stays as it was.
timing_status timing_call(timing_module* module, const char* method, const char* argument) {
    if (!module || !method) return TIMING_ERROR_INVALID_ARGUMENT;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    return Guarded([&] {
        const timing_status status = Check(method, argument);
        if (status != TIMING_OK) return status;
        // Both strings are copied, so the host may free its own as soon as this returns. A null
        // argument is queued as an empty one, just as it was checked.
        module->held.emplace_back(method, argument ? argument : "");
        return TIMING_OK;
    });
}

timing_status timing_set_paused(timing_module* module, int paused) {
    if (!module) return TIMING_ERROR_INVALID_ARGUMENT;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    return Guarded([&] {
        // Takes effect at once, unlike timing_call, so it can overtake calls that are still held.
        engine::Application::SetPaused(paused != 0);
        return TIMING_OK;
    });
}

timing_status timing_run_frame(timing_module* module, double delta_seconds) {
    // A step must be above 0 and at most 10 seconds; NaN is refused too.
    if (!module || !(delta_seconds > 0 && delta_seconds <= 10)) return TIMING_ERROR_INVALID_ARGUMENT;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    return RunGuarded(module, [&] { module->loop->Step(delta_seconds); });
}

timing_status timing_run_for(timing_module* module, double seconds) {
    // Zero is allowed here, unlike in timing_run_frame. The upper limit of 1e7 seconds is about
    // 115 days.
    if (!module || !(seconds >= 0 && seconds <= 1e7)) return TIMING_ERROR_INVALID_ARGUMENT;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    return RunGuarded(module, [&] { module->loop->Run({std::nullopt, seconds}); });
}

timing_status timing_destroy(timing_module* module) {
    // Destroying null does nothing and succeeds, as free does.
    if (!module) return TIMING_OK;
    if (!IsLive(module)) return TIMING_ERROR_BAD_STATE;
    if (module->running) {
        // From a host callback inside a frame: the module goes when the run returns, after this frame.
        module->destroyAfterRun = true;
        // The host hears nothing more during the rest of the run, and from here on IsLive refuses
        // the handle, so a second destroy returns a bad state.
        module->callback = nullptr;
        // Ends a timed run early, so that the delayed destroy does not wait for all the seconds
        // asked for.
        engine::PlayerLoop::Quit();
        return TIMING_OK;
    }
    return Guarded([&] {
        Destroy(module);
        return TIMING_OK;
    });
}

const char* timing_status_name(timing_status status) {
    switch (status) {
    case TIMING_OK:
        return "ok";
    case TIMING_ERROR_INVALID_ARGUMENT:
        return "invalid argument";
    case TIMING_ERROR_UNKNOWN_METHOD:
        return "unknown method";
    case TIMING_ERROR_BAD_STATE:
        return "bad state";
    case TIMING_ERROR_INTERNAL:
        return "internal error";
    }
    // Reached by a value outside the enum, which a C caller can pass.
    return "unknown status";
}

} // extern "C"
