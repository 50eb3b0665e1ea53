// Small placers that page templates put on rects: each frame one follows its left neighbour, one sits
// below its top neighbour and makes room in a scroll view for it, one takes the summed size of its
// children, and one takes a share of another rect's width. Missing references make a frame do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"

namespace engine {
class RectTransform;
}

namespace Korvane {

class HorizontalLayoutPositioner : public engine::Component {
public:
    bool FollowSibling = false;
    engine::Ref<engine::RectTransform> LeftNeighbourRect;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

class VerticalLayoutPositioner : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    engine::Ref<engine::RectTransform> topNeighbourRect;

protected:
    void CollectComponents() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rect_, scrollRect_;
    float initialTopOffset_ = 0;
};

class MatchContentSize : public engine::Component {
public:
    bool matchWidth = false;
    bool matchHeight = false;

protected:
    void Update() override;
};

class RelativeWidth : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RelativeTo;
    float Ratio = 1;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Korvane
