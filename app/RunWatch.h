// Watches a run for its failure: the error screen on, or a start-up fault. When asked to, it ends the
// run a moment after one, so that the last frame (the screenshot) shows it.
#pragma once

#include "engine/core/PlayerLoop.h"

#include <optional>
#include <string>

namespace app {

class RunWatch {
public:
    explicit RunWatch(bool endOnFailure);

    bool Failed() const { return !reason_.empty(); }
    // What failed, for the program's last line.
    const std::string& Reason() const { return reason_; }
    // True once a failure has been shown for a moment and the run should end.
    bool Ended() const { return ended_; }

private:
    void Check();
    std::string FailureNow() const;

    bool endOnFailure_;
    std::string reason_;
    std::optional<double> failedAt_;
    bool ended_ = false;
    engine::PlayerLoop::Hook hook_;
};

} // namespace app
