/*
 * Builds each tween from a getter and a setter over one property, with Linked doing the shared
 * work. The component type is deduced from the argument and only the value type is named, so T
 * must match what the getter returns and the setter takes.
 */
#include "engine/canvas/UITweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {

// A tween over a component's property, linked to the component. The getter and setter reach the
// component through a handle, so a call after it is gone does nothing.
template <class T, class C, class Get, class Set>
std::shared_ptr<Tween> Linked(C& component, T end, float duration, Get get, Set set) {
    // Copied into both lambdas. Capturing the reference itself would leave them pointing at a dead
    // component if the tween were called after it.
    Ref<C> target(component);
    // The getter has to return something even when the component is gone, so it gives T{}, which
    // is 0 for a float; the setter then writes nothing.
    auto tween = Tween::To<T>([target, get] { return target ? get(*target) : T{}; },
                              [target, set](T value) {
                                  if (C* c = target.Get()) set(*c, value);
                              },
                              end, duration);
    tween->SetLink(component);
    return tween;
}

} // namespace

std::shared_ptr<Tween> TweenAnchoredPosition(RectTransform& rect, Vector2 end, float duration) {
    return Linked<Vector2>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

std::shared_ptr<Tween> TweenAnchoredPositionX(RectTransform& rect, float end, float duration) {
    return Linked<float>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            // y is read again at each step, not once at the start, so an x tween and a y tween can
            // run together on one rect. If the other has moved y to 40 by now, this writes {x,
            // 40}.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        });
}

std::shared_ptr<Tween> TweenAnchoredPositionY(RectTransform& rect, float end, float duration) {
    return Linked<float>(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            // The current x is kept in the same way; a stored one would undo the steps of an x
            // tween running alongside.
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        });
}

std::shared_ptr<Tween> TweenSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Linked<Vector2>(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

std::shared_ptr<Tween> TweenAlpha(CanvasGroup& group, float end, float duration) {
    return Linked<float>(
        group, end, duration, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<Tween> TweenColor(Graphic& graphic, Color end, float duration) {
    return Linked<Color>(
        graphic, end, duration, [](Graphic& g) { return g.color(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

std::shared_ptr<Tween> TweenMinSize(LayoutElement& element, Vector2 end, float duration) {
    // Width and height travel as the x and y of one value, so a single tween moves both in step.
    // From {0, 0} to {100, 40}, the linear halfway point is {50, 20}.
    return Linked<Vector2>(
        element, end, duration, [](LayoutElement& e) { return Vector2(e.minWidth(), e.minHeight()); },
        [](LayoutElement& e, Vector2 v) {
            e.SetMinWidth(v.x);
            e.SetMinHeight(v.y);
        });
}

std::shared_ptr<Tween> TweenPreferredSize(LayoutElement& element, Vector2 end, float duration) {
    return Linked<Vector2>(
        element, end, duration,
        [](LayoutElement& e) { return Vector2(e.preferredWidth(), e.preferredHeight()); },
        [](LayoutElement& e, Vector2 v) {
            // Both sizes are written at each step, so to animate the width alone, pass the current
            // preferred height as end.y.
            e.SetPreferredWidth(v.x);
            e.SetPreferredHeight(v.y);
        });
}

} // namespace engine
