// Fades its object's canvas group from the alpha it has when the run starts to targetAlpha: the show
// and the hide forms (FadeToIn, FadeToOut) share it. Without a group it starts from 0 and changes nothing.
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Effects {

template <class Base> class FadeTo : public Base {
public:
    float targetAlpha = 0;

    void Animate() override {
        const auto* group = this->gameObject().template GetComponent<engine::CanvasGroup>();
        start_ = group ? group->alpha() : 0;
        change_ = targetAlpha - start_;
        Base::Animate();
    }

protected:
    void AnimationUpdated(float progress) override {
        if (auto* group = this->gameObject().template GetComponent<engine::CanvasGroup>())
            group->SetAlpha(std::clamp(start_ + change_ * progress, 0.0f, 1.0f));
    }

private:
    float start_ = 0, change_ = 0;
};

} // namespace Quillory::Sprigo::UI::Effects
