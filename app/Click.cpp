/*
 * Taps a list of points one after the other: a per-frame hook calls Step, which waits, presses,
 * and on its next call releases and moves on to the next point.
 */
#include "app/Click.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

constexpr int FramesBeforeTheClick = 30;

bool OnSessionPage() {
    return engine::SceneManager::GetActiveScene().name().ends_with("SessionPage");
}

} // namespace

ClickOnSessionPage::ClickOnSessionPage(std::vector<std::pair<int, int>> points, const SeekOnFirstSnapshot* seek)
    : points_(std::move(points))
    , seek_(seek)
    // Before the frame's input is read, so the press is this frame's.
    , hook_(engine::PlayerLoop::AddHook(engine::FramePhase::Time, [this] { Step(); })) {}

void ClickOnSessionPage::Step() {
    if (Done()) return;
    switch (stage_) {
    case Stage::Waiting: {
        // The count comes last, so only frames on the page with the seek done add to it; the 30th
        // such frame presses.
        if (!OnSessionPage() || (seek_ && !seek_->Done()) || ++framesOnPage_ < FramesBeforeTheClick) return;
        const auto [x, y] = points_[next_];
        // The pointer's origin is the bottom left.
        engine::Input::SetMousePosition({static_cast<float>(x), static_cast<float>(engine::Screen::height() - y)});
        engine::Input::SetMouseButton(0, true);
        stage_ = Stage::Pressed;
        engine::Log::Info("timing: clicked at {0},{1}", x, y);
        return;
    }
    case Stage::Pressed:
        // Released on the next step, so one whole frame sees the button held.
        engine::Input::SetMouseButton(0, false);
        stage_ = Stage::Waiting;
        framesOnPage_ = 0;
        ++next_;
        return;
    }
}

} // namespace app
