/*
 * Gathers counts between timer ticks and sends them off as a message, then starts again from zero.
 * The timer runs from Start until End cancels it.
 */
#include "shell/stats/StatsView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/stats/StatsMessage.h"

#include <cmath>

namespace Korvane {

float StatsView::EstimateFps(double frameSeconds) {
    // A frame of 0.03 s gives 33.3, reported as 33.
    return frameSeconds > 0 ? RoundFps(1.0 / frameSeconds) : 0;
}

float StatsView::RoundFps(double rate) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<float>(std::nearbyint(rate));
}

void StatsView::Start() {
    UIComponent::Start();
    InvokeRepeating(
        "Process", [this] { Process(); }, 1, 1);
}

void StatsView::End() {
    CancelInvoke();
    UIComponent::End();
}

void StatsView::Process() {
    try {
        // The estimate rests on the latest frame alone, so it can differ from countFrame.
        const float fps = EstimateFps(engine::Time::deltaTime());
        Messaging::SendUsing(StatsMessage::InstanceOf()
                                 ->SetCountFrame(countFrame)
                                 ->SetCountData(countData)
                                 ->SetEstimateFps(fps),
                             Dispatcher);
        // Reset comes after the send: if sending throws, the counts carry over into the next
        // report.
        ResetCounters();
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] Process() error={1}", ToString(), e.what());
    }
}

} // namespace Korvane
