#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/effects/Interpolation.h"
#include "ui/effects/MoveOut.h"
#include "ui/effects/MoveToIn.h"

namespace Quillory::Sprigo::UI::Effects {

void MoveToIn::Awake() {
    AbstractEffect::InstallSharedTick(ANIMATION_FRAME_RATEOFMOVEIN);
}

void MoveToIn::Animate() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        const engine::Vector2 at = rect->anchoredPosition();
        start_ = {at.x + offset.x, at.y + offset.y, offset.z};
    }
    change_ = {TargetPosition.x - start_.x, TargetPosition.y - start_.y, TargetPosition.z - start_.z};
    EffectIn::Animate();
}

void MoveToIn::AnimationUpdated(float progress) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({start_.x + change_.x * progress, start_.y + change_.y * progress});
}

void MoveOut::Awake() {
    AbstractEffect::InstallSharedTick(MOVEANIMATION_FRAME_RATE);
}

void MoveOut::AnimationUpdated(float progress) {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetLocalPosition(Interpolate(StartPosition, EndPosition, progress));
}

} // namespace Quillory::Sprigo::UI::Effects
