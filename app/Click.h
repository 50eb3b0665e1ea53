// --click X,Y: once the session page has been on screen for a second (and --seek is done, when given),
// the primary button pressed and released at that point of the screen, in pixels from the top left,
// as a user's tap; for screenshots of what a tap opens. Further points are tapped a second apart.
#pragma once

#include "app/Seek.h"
#include "engine/core/PlayerLoop.h"

#include <utility>
#include <vector>

namespace app {

class ClickOnSessionPage {
public:
    ClickOnSessionPage(std::vector<std::pair<int, int>> points, const SeekOnFirstSnapshot* seek);
    bool Done() const { return next_ >= points_.size(); }

private:
    enum class Stage { Waiting, Pressed };
    void Step();

    std::vector<std::pair<int, int>> points_;
    std::size_t next_ = 0;
    const SeekOnFirstSnapshot* seek_;
    int framesOnPage_ = 0;
    Stage stage_ = Stage::Waiting;
    engine::PlayerLoop::Hook hook_;
};

} // namespace app
