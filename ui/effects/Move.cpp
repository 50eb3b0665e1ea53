/*
 * Places an object on a straight line between two points at each progress its run hands in.
 * MoveToIn and MoveToOut fix their start and change in Animate before the base class begins the
 * run, so each step is measured from there and not from the last position. MoveOut goes by
 * useLocal alone, even on a rect transform.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "ui/effects/AlphaMoveIn.h"
#include "ui/effects/EffectPosition.h"
#include "ui/effects/Interpolation.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/MoveOut.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/MoveToOut.h"

namespace Quillory::Sprigo::UI::Effects {

namespace {

// Start plus change times progress, on the anchored position of a rect transform, else the position.
void MoveBy(engine::GameObject& object, bool useLocal, engine::Vector3 start, engine::Vector3 change, float progress) {
    // Progress isn't clamped here, so a value above 1 carries the object past its end: from x 10
    // with a change of 20, 1.1 gives 32.
    const engine::Vector3 at = Interpolate(start, Sum(start, change), progress);
    if (HasRect(object)) {
        SetAnchoredPosition(object, at);
    } else {
        SetPositionOf(object, useLocal, at);
    }
}

engine::Vector3 StartOf(const engine::GameObject& object, bool useLocal) {
    return HasRect(object) ? AnchoredPosition(object) : PositionOf(object, useLocal);
}

} // namespace

void MoveIn::AnimationUpdated(float progress) {
    MoveBy(gameObject(), useLocal, StartPosition, Difference(EndPosition, StartPosition), progress);
}

void AlphaMoveIn::AnimationStarted() {
    MoveIn::AnimationStarted();
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void MoveToIn::Awake() {
    AbstractEffect::InstallSharedTick(ANIMATION_FRAME_RATEOFMOVEIN);
}

void MoveToIn::Animate() {
    if (HasRect(gameObject())) {
        const engine::Vector3 at = AnchoredPosition(gameObject());
        // The offset is added to x and y but replaces z: standing at (5, 5, 3) with offset (-15,
        // 0, 0), the run starts at (-10, 5, 0).
        start_ = {at.x + offset.x, at.y + offset.y, offset.z};
    } else {
        start_ = PositionOf(gameObject(), useLocal);
    }
    change_ = Difference(TargetPosition, start_);
    EffectIn::Animate();
}

void MoveToIn::AnimationUpdated(float progress) {
    MoveBy(gameObject(), useLocal, start_, change_, progress);
}

void MoveToOut::Animate() {
    start_ = StartOf(gameObject(), useLocal);
    change_ = Difference(TargetPosition, start_);
    EffectOut::Animate();
}

void MoveToOut::AnimationUpdated(float progress) {
    MoveBy(gameObject(), useLocal, start_, change_, progress);
}

void MoveOut::Awake() {
    AbstractEffect::InstallSharedTick(MOVEANIMATION_FRAME_RATE);
}

void MoveOut::AnimationUpdated(float progress) {
    SetPositionOf(gameObject(), useLocal, Interpolate(StartPosition, EndPosition, progress));
}

} // namespace Quillory::Sprigo::UI::Effects
