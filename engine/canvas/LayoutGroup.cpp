/*
 * Does the work layout groups share: gathering the children, keeping minimum, preferred and
 * flexible totals per axis (0 horizontal, 1 vertical) and turning padding and alignment into
 * positions. The child list is rebuilt in the horizontal input step, so that step has to run
 * before anything reads rectChildren. Changes lead to a mark in LayoutRebuilder, not to an
 * immediate layout.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

namespace {

bool IgnoresLayout(const GameObject& object) {
    for (Component* component : object.components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component);
        // One enabled component that asks for it is enough; disabled ones have no say.
        if (ignorer && component->isActiveAndEnabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

} // namespace

void LayoutGroup::SetPadding(RectOffset value) {
    SetProperty(padding_, value);
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    SetProperty(childAlignment_, value);
}

void LayoutGroup::SetDirty() {
    if (gameObject().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    // A disabled group places nothing itself, but its parent may have to lay out without its
    // sizes.
    if (auto* parent = rectTransform().parentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

// Children activated, deactivated, added or removed since the last frame re-lay the group out.
// Compared in place: nothing is allocated while the set stays the same.
void LayoutGroup::LateUpdate() {
    std::size_t seen = 0;
    bool same = true;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        // Compares position by position, so a new order counts as a change too. With A, B, C
        // stored and B deactivated, C meets B at index 1.
        if (seen >= lastActiveChildren_.size() || lastActiveChildren_[seen].Get() != child) {
            same = false;
            break;
        }
        ++seen;
    }
    // The count catches children lost at the end, where every remaining one still matches.
    if (same && seen == lastActiveChildren_.size()) return;
    lastActiveChildren_.clear();
    for (GameObject* child : gameObject().children()) {
        if (child->activeSelf()) lastActiveChildren_.emplace_back(*child);
    }
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (GameObject* child : gameObject().children()) {
        if (!child->activeInHierarchy() || IgnoresLayout(*child)) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) rectChildren_.emplace_back(*rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Values run row by row through a 3 by 3 grid: 5 is column 2 and row 1, giving 1 horizontally
    // and 0.5 vertically.
    return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const Rect r = rectTransform().rect();
    // At width 200, with padding 10 on both sides and 120 needed, the surplus is 60; centred
    // content starts at 10 + 30 = 40. Content that does not fit makes the surplus negative.
    const float surplus = (axis == 0 ? r.width : r.height) - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    // Keeps the child's size by passing its sizeDelta on as the size.
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

} // namespace engine
