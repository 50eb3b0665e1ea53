// The settings screen's scrolling content: the scroll view on its object and its vertical position
// (1 is the top).
#pragma once

#include "engine/canvas/ScrollRect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korvane {

class SettingsScrollView : public engine::Component {
public:
    engine::ScrollRect* scrollRect() const { return scrollRect_.Get(); }
    float ScrollPosition() const { return scrollRect_ ? scrollRect_->verticalNormalizedPosition() : 1.0f; }
    void SetScrollPosition(float value) {
        if (auto* scroll = scrollRect_.Get()) scroll->SetVerticalNormalizedPosition(value);
    }

protected:
    void Awake() override { scrollRect_ = gameObject().GetComponent<engine::ScrollRect>(); }

private:
    engine::Ref<engine::ScrollRect> scrollRect_;
};

} // namespace Korvane
