// Start-up, launch and shut-down progress on the console: one line updated in place on a terminal,
// a plain line per change otherwise.
#pragma once

#include "engine/core/PlayerLoop.h"

#include <string>

namespace app {

class Console {
public:
    // Watches the module at the end of every frame while it lives.
    Console();
    ~Console();

    // Ends a line in progress (before other output).
    void Finish();

private:
    void Watch();
    void Show(const std::string& line, bool final);

    engine::PlayerLoop::Hook hook_;
    bool terminal_ = false;
    bool lineOpen_ = false;
    std::string last_;
};

} // namespace app
