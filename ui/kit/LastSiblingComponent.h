// Keeps its object drawn above its siblings: moved last when it starts, when it is enabled and at
// every commit (Refresh asks for a commit, also with the same value).
#pragma once

#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Common {

class LastSiblingComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    bool Refresh() const { return refresh_; }
    void SetRefresh(bool value) {
        refresh_ = value;
        Invalidate();
    }

protected:
    void Start() override;
    void OnEnable() override;
    void CommitProperties() override;

private:
    bool refresh_ = false;
};

} // namespace Korvane::Common::UI::Components::Common
