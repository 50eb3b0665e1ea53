// --click X,Y: once the session page has been on screen for a second (and --seek is done, when given),
// the primary button pressed and released at that point of the screen, in pixels from the top left,
// as a user's tap; for screenshots of what a tap opens.
#pragma once

#include "app/Seek.h"
#include "engine/core/PlayerLoop.h"

namespace app {

class ClickOnSessionPage {
public:
    ClickOnSessionPage(int x, int y, const SeekOnFirstSnapshot* seek);
    bool Done() const { return stage_ == Stage::Released; }

private:
    enum class Stage { Waiting, Pressed, Released };
    void Step();

    int x_, y_;
    const SeekOnFirstSnapshot* seek_;
    int framesOnPage_ = 0;
    Stage stage_ = Stage::Waiting;
    engine::PlayerLoop::Hook hook_;
};

} // namespace app
