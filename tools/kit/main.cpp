// timing-kit: the UI kit's test scene, off screen or in a window, for looking at: runs some frames and
// writes the last one as PNG.
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "shell/ShellScenes.h"
#include "tools/kit/KitScene.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string size = "1280x720", screenshot = "kit.png", content = KIT_CONTENT_DIR;
    float dpi = 0;
    int frames = 90;
    bool window = false;
    CLI::App program{"Draws the UI kit's test scene and writes its last frame as PNG"};
    program.add_option("--size", size, "Screen size in pixels, WxH");
    program.add_option("--dpi", dpi, "Screen density in dots per inch");
    program.add_option("--frames", frames, "Frames to run (30 a second)");
    program.add_option("--screenshot", screenshot, "Where the PNG goes");
    program.add_option("--content", content, "The module's content folder");
    program.add_flag("--window", window, "Draw in a window rather than off screen");
    // The macro returns from main by itself for --help or a bad argument, so nothing below runs
    // then.
    CLI11_PARSE(program, argc, argv);
    int width = 0, height = 0;
    // Both numbers must be read and be positive: 1280x720 gives two matches, while 1280 alone
    // gives one and ends the run with exit code 1.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "timing-kit: --size wants WxH, got %s\n", size.c_str());
        return 1;
    }
    engine::PlayerLoop loop;
    auto display = engine::Display::Open({.headless = !window, .width = width, .height = height});
    engine::Screen::SetDpi(dpi);
    engine::Application::SetStreamingAssetsPath(content);
    Korvane::ShellScenes::RegisterContentTypes();
    kit::BuildKitScene(dpi);
    // Each step advances a fixed thirtieth of a second whatever the real time taken, so the
    // default 90 frames cover 3 seconds. The data changes before the step, so that the step works
    // on this frame's values.
    for (int frame = 0; frame < frames; ++frame) {
        kit::UpdateKitScene(frame);
        loop.Step(1.0 / 30);
    }
    // A PNG that cannot be written gives exit code 1, so that a calling script can tell.
    if (!display->SaveScreenshot(screenshot)) return 1;
    std::fprintf(stderr, "timing-kit: the last frame is in %s\n", screenshot.c_str());
    return 0;
}
