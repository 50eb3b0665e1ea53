// Start-up, launch and shut-down progress on the console, with the archive download's share and total
// size: one line updated in place on a terminal, a plain line per change otherwise.
#pragma once

#include "engine/core/PlayerLoop.h"

#include <cstdint>
#include <memory>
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
    void ListenToDownload();

    // The last download progress the feed announced.
    struct Download {
        float progress = 0;
        std::int32_t totalBytes = 0;
    };

    engine::PlayerLoop::Hook hook_;
    bool terminal_ = false;
    bool lineOpen_ = false;
    std::string last_;
    std::shared_ptr<Download> download_ = std::make_shared<Download>();
    std::shared_ptr<void> listener_; // the handler record of the feed's progress messages
};

} // namespace app
