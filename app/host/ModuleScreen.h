// What the module draws on: the display (a window or an off-screen surface) and, until pages exist,
// the start-up screen, which follows the root loading model's progress. Both survive scene loads.
// The window's close button asks the shell to close, as the host's back press would.
#pragma once

#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Display;
class StartupScreen;
} // namespace engine

namespace app {

class ModuleScreen {
public:
    // Throws std::runtime_error when the display cannot be opened.
    ModuleScreen(bool window, int width, int height);
    ~ModuleScreen();
    ModuleScreen(const ModuleScreen&) = delete;
    ModuleScreen& operator=(const ModuleScreen&) = delete;

    bool SaveScreenshot(const std::string& path);

private:
    void Follow();

    std::unique_ptr<engine::Display> display_;
    engine::Ref<engine::StartupScreen> startup_;
    engine::PlayerLoop::Hook follow_;
    float shown_ = -1;
};

} // namespace app
