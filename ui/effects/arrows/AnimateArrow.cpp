/*
 * Builds both strips when the components are collected, then plays one at a time as a routine.
 * Activating an arrow starts its slide through Arrow::OnEnable, and deactivating it clears its
 * alpha, so showing and hiding need no other calls for the slide. Each play first stops the last
 * one and hides both strips.
 */
#include "ui/effects/arrows/AnimateArrow.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/arrows/Arrow.h"

#include <cmath>

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

void AnimateArrow::CollectComponents() {
    StructuredBehaviour::CollectComponents();
    BuildStrip(false);
    BuildStrip(true);
    DirectDisolve();
}

void AnimateArrow::BuildStrip(bool forwardAnim) {
    engine::GameObject* templateCopy = Authoring::PrototypeRegistry::Instantiate(arrow, &gameObject());
    if (!templateCopy) return;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    auto* shape = templateCopy->GetComponent<engine::RectTransform>();
    const float side = own ? own->rect().height : 0;
    // Without a rect to measure (or with no height yet) no arrows are made.
    if (!shape || side <= 0) {
        engine::Object::DestroyImmediate(*templateCopy);
        return;
    }
    // A side above 0 means own was found. A strip 200 wide and 30 high gets 6 arrows; one narrower
    // than its height gets none.
    steps_ = static_cast<int>(std::floor(own->rect().width / side));
    // The slide is shorter than the fade once there are two or more arrows: 2 s over 6 arrows
    // gives 0.5 s.
    const float slide = steps_ > 0 ? fadeInDuration / steps_ * 1.5f : fadeInDuration;
    auto& strip = forwardAnim ? backwardArrows_ : forwardArrows_;
    engine::RectTransform* previous = nullptr;
    for (int i = 0; i < steps_; ++i) {
        engine::GameObject* copy = Authoring::PrototypeRegistry::Instantiate(arrow, &gameObject());
        if (!copy) break;
        auto* rect = copy->GetComponent<engine::RectTransform>();
        auto* move = copy->GetComponent<MoveToIn>();
        auto* each = copy->GetComponent<Arrow>();
        if (each) each->FadeOutArrow();
        const engine::Vector2 edge = forwardAnim ? engine::Vector2{1, 0.5f} : engine::Vector2{0, 0.5f};
        rect->SetAnchors(edge, edge);
        rect->SetPivot(edge);
        rect->SetSizeDelta({side, side});
        rect->SetAnchoredPosition({0, 0});
        rect->SetLocalScale(forwardAnim ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
        if (move) {
            move->Duration = slide;
            const float w = previous ? previous->rect().width : side;
            // The first arrow rests on the anchored edge, so it gets no offset and no run is
            // started here.
            if (i == 0) {
                move->TargetPosition = {};
                move->offset = {};
            } else {
                // Both strips slide inwards: with 15, a left arrow starts 15 to the left of where
                // it stands and a right one 15 to the right. At width 30 the third arrow's target
                // is x 60, or -60 when mirrored.
                move->offset = {forwardAnim ? float(offesetBetTwo) : -float(offesetBetTwo), 0, 0};
                move->TargetPosition = {forwardAnim ? -w * i : w * i, 0, 0};
                move->SetIsAnimating(false);
                move->Animate();
            }
        }
        previous = rect;
        if (each) strip.emplace_back(each);
    }
    engine::Object::DestroyImmediate(*templateCopy);
}

void AnimateArrow::SetDirection(bool direction) {
    // Plays even when the direction is unchanged.
    AnimationCall(direction);
    direction_ = direction;
}

void AnimateArrow::AnimationCall(bool direction) {
    DirectDisolve();
    routine_ = StartRoutine(Play(direction));
}

engine::Routine AnimateArrow::Play(bool direction) {
    // The routine holds its own copy of the list across its waits.
    const auto strip = direction ? backwardArrows_ : forwardArrows_;
    // One arrow alone ends opaque.
    const float step = strip.size() > 1 ? 1.0f / static_cast<float>(strip.size() - 1) : 1.0f;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        Arrow* each = strip[i].Get();
        if (!each) continue;
        each->gameObject().SetActive(true);
        // Five arrows end at alpha 0, 0.25, 0.5, 0.75 and 1.
        each->FadeInArrow(strip.size() > 1 ? step * static_cast<float>(i) : 1.0f, fadeInDuration);
        // Waiting out the whole fade keeps the fades from overlapping: six arrows at 2 s take
        // about 12 s.
        co_await engine::WaitForSeconds(fadeInDuration);
    }
}

void AnimateArrow::DirectDisolve() {
    StopRoutine(routine_);
    for (auto* strip : {&forwardArrows_, &backwardArrows_}) {
        for (auto it = strip->rbegin(); it != strip->rend(); ++it)
            if (Arrow* each = it->Get(); each && each->gameObject().activeSelf()) each->gameObject().SetActive(false);
    }
}

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
