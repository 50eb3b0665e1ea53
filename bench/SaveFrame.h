// With BENCH_FRAMES set to a folder, a benchmark saves the frame it reached after warming up there
// as <name>.png: drawing changes are checked by comparing these pictures from before and after.
#pragma once

#include "engine/render/Display.h"

#include <cstdlib>
#include <string>

inline void SaveFrame(engine::Display& display, std::string name) {
    const char* folder = std::getenv("BENCH_FRAMES");
    if (!folder || !*folder) return;
    for (char& c : name)
        if (c == '/') c = '_';
    display.SaveScreenshot(std::string(folder) + "/" + name + ".png");
}
