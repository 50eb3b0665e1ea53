/*
 * Keeps rects in step with a neighbour, their children or a reference rect by recomputing them on
 * each update. A neighbour that is not active in the hierarchy counts as taking no room.
 */
#include "shell/helpers/LayoutPositioners.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/GameObject.h"

namespace Korvane {

void HorizontalLayoutPositioner::Awake() {
    rect_ = &engine::RectOf(gameObject());
    if (!FollowSibling) return;
    // The sibling before this one replaces a neighbour set by hand; a first child keeps the one it
    // was given.
    if (engine::GameObject* previous = gameObject().previousSibling()) LeftNeighbourRect = &engine::RectOf(*previous);
}

void HorizontalLayoutPositioner::Update() {
    if (!LeftNeighbourRect || !rect_) return;
    // A neighbour at x 40 with width 120 puts this rect at 160.
    const float x = LeftNeighbourRect->gameObject().activeInHierarchy()
                        ? LeftNeighbourRect->anchoredPosition().x + LeftNeighbourRect->sizeDelta().x
                        : 0;
    const auto position = rect_->anchoredPosition();
    if (x != position.x) rect_->SetAnchoredPosition({x, position.y});
}

void VerticalLayoutPositioner::CollectComponents() {
    rect_ = &engine::RectOf(gameObject());
    // Kept as the fixed base, because Update overwrites offsetMax; subtracting from the current
    // value would move the rect further at each update.
    initialTopOffset_ = rect_->offsetMax().y;
}

void VerticalLayoutPositioner::Update() {
    if (!topNeighbourRect || !rect_) return;
    if (!scrollRect_)
        if (auto* scroll = gameObject().GetComponentInChildren<engine::ScrollRect>()) scrollRect_ = &engine::RectOf(scroll->gameObject());
    if (!scrollRect_) return;
    // With a starting offset of 0 and a neighbour 80 high, the top becomes -80 and the scroll
    // area's lower offset 80. A hidden neighbour restores the starting offset and sets the lower
    // one to 0.
    float top = initialTopOffset_, inset = 0;
    if (topNeighbourRect->gameObject().activeInHierarchy()) {
        inset = topNeighbourRect->sizeDelta().y;
        top -= inset;
    }
    scrollRect_->SetOffsetMin({scrollRect_->offsetMin().x, inset});
    rect_->SetOffsetMax({rect_->offsetMax().x, top});
}

void MatchContentSize::Update() {
    auto& rect = engine::RectOf(gameObject());
    engine::Vector2 size = rect.sizeDelta(), sum{0, 0};
    // Children 100 and 50 wide give 150, with no spacing added and inactive ones not filtered out
    // here. Without children a matched axis shrinks to 0.
    for (engine::GameObject* child : gameObject().children()) {
        const auto childSize = engine::RectOf(*child).sizeDelta();
        sum = {sum.x + childSize.x, sum.y + childSize.y};
    }
    const engine::Vector2 wanted{matchWidth ? sum.x : size.x, matchHeight ? sum.y : size.y};
    if (wanted.x != size.x || wanted.y != size.y) rect.SetSizeDelta(wanted);
}

void RelativeWidth::Awake() {
    auto& rect = engine::RectOf(gameObject());
    // With both horizontal anchors on the left edge, sizeDelta().x is the width itself, not a
    // difference from the parent's width; Update relies on this.
    rect.SetAnchors({0, rect.anchorMin().y}, {0, rect.anchorMax().y});
}

void RelativeWidth::Update() {
    if (!RelativeTo) return;
    auto& rect = engine::RectOf(gameObject());
    rect.SetSizeDelta({RelativeTo->rect().width * Ratio, rect.sizeDelta().y});
}

} // namespace Korvane
