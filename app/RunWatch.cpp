/*
 * Looks for a failure at the end of each frame, keeps the first one found with its time, and, when
 * asked to, quits the player loop once that failure has lasted a second of unscaled time.
 */
#include "app/RunWatch.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/common/ApplicationStateModel.h"

namespace app {

namespace {

// Seconds of the module's clock that a failure stays on screen before the run ends.
constexpr double ShowFailureSeconds = 1.0;

} // namespace

RunWatch::RunWatch(bool endOnFailure)
    : endOnFailure_(endOnFailure)
    , hook_(engine::PlayerLoop::AddHook(engine::FramePhase::EndOfFrame, [this] { Check(); })) {}

std::string RunWatch::FailureNow() const {
    if (engine::SceneManager::GetActiveScene().name() == "Error") return "the module shows the error screen";
    auto* context = Korvane::ShellScenes::Context();
    auto state = context ? context->Get<Korvane::ApplicationStateModel>() : nullptr;
    if (state && state->StartUpFault()) return "the module did not start up: " + *state->StartUpFault();
    return {};
}

void RunWatch::Check() {
    // The first failure sticks: later frames skip the lookup, so the reason and its time stay as
    // they were even if the error scene goes away.
    if (!failedAt_) {
        reason_ = FailureNow();
        if (reason_.empty()) return;
        failedAt_ = engine::Time::unscaledTimeAsDouble();
    }
    if (ended_ || !endOnFailure_) return;
    if (engine::Time::unscaledTimeAsDouble() - *failedAt_ < ShowFailureSeconds) return;
    ended_ = true;
    engine::PlayerLoop::Quit();
}

} // namespace app
