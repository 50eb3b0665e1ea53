/*
 * Plays the tween as one routine: Play starts Run, which shows the start values, waits out
 * StartDelay, then calls Apply once a frame until Duration has passed.
 */
#include "ui/effects/EffectDynamic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Transform.h"
#include "ui/effects/Interpolation.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Effects {

void EffectDynamic::Play() {
    // A second Play cuts the current run short, without its end event, and begins again at the
    // start values.
    if (running_.IsRunning()) StopRoutine(running_);
    running_ = StartRoutine(Run());
}

void EffectDynamic::Apply(float t) {
    const engine::Vector3 position = Interpolate(StartPosition, EndPosition, t);
    const engine::Vector3 rotation = Interpolate(StartRotation, EndRotation, t);
    const engine::Vector3 scale = Interpolate(StartScale, EndScale, t);
    // A rect transform takes precedence; with neither kind of transform nothing moves, but the run
    // still ends with its event.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetLocalPosition(position);
        rect->SetLocalEulerAngles(rotation);
        rect->SetLocalScale(scale);
    } else if (auto* transform = gameObject().GetComponent<engine::Transform>()) {
        transform->SetLocalPosition(position);
        transform->SetLocalEulerAngles(rotation);
        transform->SetLocalScale(scale);
    }
}

engine::Routine EffectDynamic::Run() {
    Apply(0);
    co_await engine::WaitForSeconds(StartDelay);
    // Read after the wait, so the delay uses up none of Duration.
    const double start = engine::Time::RealtimeSinceStartupAsDouble();
    const double end = start + Duration;
    while (end > engine::Time::RealtimeSinceStartupAsDouble()) {
        Apply(RunProgress(engine::Time::RealtimeSinceStartupAsDouble(), start, Duration));
        co_await engine::EndOfFrame{};
    }
    // Frames rarely fall exactly on the end, so the end values are set here; a Duration of 0 skips
    // the loop and comes straight to this.
    Apply(1);
    OnEffectEnd.Invoke();
}

} // namespace Quillory::Sprigo::UI::Effects
