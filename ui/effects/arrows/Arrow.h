// One arrow of a strip: it slides in again (from where it stands plus its offset) each time it is
// enabled and turns transparent when disabled; its alpha fades by tween.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"

#include <memory>

namespace engine {
class CanvasGroup;
class RectTransform;
class Tween;
} // namespace engine

namespace Quillory::Sprigo::UI::Effects {
class MoveToIn;
}

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

class Arrow : public Common::Behaviour::StructuredBehaviour {
public:
    engine::Ref<MoveToIn> moveIn;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void FadeInArrow(float endValue, float duration) { FadeTo(endValue, duration); }
    void FadeOutArrow(float endValue, float duration) { FadeTo(endValue, duration); }
    // Transparent at once.
    void FadeOutArrow();
    float Alpha() const;

protected:
    void CollectComponents() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float endValue, float duration);

    std::shared_ptr<engine::Tween> fade_;
};

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
