/*
 * Works out layout sizes by letting each enabled layout element on a rect's object offer its value
 * together with its priority. A running winner per property is kept during the walk, so nothing is
 * collected or sorted. GetSizes fills three winners in one walk, while the single-size getters
 * each go through GetLayoutProperty and walk once per property. Both routes start from zero and
 * give the same result.
 */
#include "engine/canvas/LayoutUtility.h"

#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// The winning value so far of one property: highest priority with a value of 0 or more, then largest.
struct Winner {
    float value = 0;
    // The lowest int lets an offer of any higher priority replace the starting value, even when
    // that value is the larger one.
    int priority = std::numeric_limits<int>::min();
    void Offer(float candidate, int candidatePriority) {
        // A negative value means the element has no say, and it must not raise the priority
        // either. Offers of 30 at priority 0, -1 at priority 5 and 20 at priority 1 end at 20: the
        // -1 is skipped, then priority 1 beats 0.
        if (candidate < 0) return;
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
};

} // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // The default sits in the winner at the lowest priority, so it survives only when nothing
    // replaces it.
    Winner best{defaultValue};
    for (Component* component : rect.gameObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (element && component->isActiveAndEnabled()) best.Offer(property(*element), element->layoutPriority());
    }
    return best.value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Winner min, preferred, flexible;
    for (Component* component : rect.gameObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->isActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        min.Offer(axis == 0 ? element->minWidth() : element->minHeight(), priority);
        preferred.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), priority);
        flexible.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), priority);
    }
    // A min of 50 with a preferred of 30 reports 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

} // namespace engine
