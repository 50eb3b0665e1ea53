/*
 * Shows once a second how much data and how many frames were counted, and sends simulated error
 * messages on demand. Update raises the frame count, and the routine begun in Start writes the
 * labels and resets both counts. The error methods share the dispatcher but no state with the
 * rates.
 */
#include "playback/debug/TempPlaybackView.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/ErrorMessages.h"

#include <cmath>

namespace Korvane::Debug {

void TempPlaybackView::Start() {
    DebugPlaybackPanel::Start();
    StartRoutine(ShowRates());
}

void TempPlaybackView::Update() {
    DebugPlaybackPanel::Update();
    ++frameCount;
}

engine::Routine TempPlaybackView::ShowRates() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        // With a label missing the counts are not reset, so they keep adding up until all three
        // are there.
        if (!DataLabel || !FramesLabel || !DrawTimeLabel) continue;
        DataLabel->SetText(engine::Format("{0} Data/Sec", dataCount));
        FramesLabel->SetText(engine::Format("{0} Draws/S", frameCount));
        // Taken from the latest frame alone, unlike the counts above: a delta of 0.02 s reads 50
        // FPS, and a delta of zero reads 0 instead of dividing by it.
        const float delta = engine::Time::deltaTime();
        // Halves to even, as the rate is rounded everywhere else.
        const double fps = delta > 0 ? std::nearbyint(1.0 / delta) : 0;
        DrawTimeLabel->SetText(engine::Format("{0} FPS", static_cast<long long>(fps)));
        dataCount = 0;
        frameCount = 0;
    }
}

void TempPlaybackView::SimulateFatalError() {
    Messaging::SendUsing(FatalErrorMessage::InstanceOf()
                             ->SetTitleKey("Simulated fatal error")
                             ->SetMessageKey("Oops, i guess it broke?"),
                         Dispatcher);
}

void TempPlaybackView::SimulateRecoverableErrorSuccess() {
    SendRecoverableError("Simulated recoverable error (will recover)", "Oops, i guess it broke, but we will recover.",
                         true);
}

void TempPlaybackView::SimulateRecoverableErrorFailure() {
    SendRecoverableError("Simulated recoverable error (doomed to fail)",
                         "Oops, i guess it broke, and no recovering this simulated mess.", false);
}

void TempPlaybackView::SendRecoverableError(std::string titleKey, std::string messageKey, bool recovers) {
    // The retry may run later, so it captures the name by value and not the view. Its result is
    // fixed here: each retry answers the same success or failure.
    const std::string self = ToString();
    Messaging::SendUsing(RecoverableErrorMessage::InstanceOf()
                             ->SetRetry([self, recovers] {
                                 engine::Log::Info("[{0}] {1}", self, recovers ? "RetrySuccess" : "RetryFailure");
                                 return recovers;
                             })
                             ->SetTitleKey(std::move(titleKey))
                             ->SetMessageKey(std::move(messageKey)),
                         Dispatcher);
}

} // namespace Korvane::Debug
