// Reports the screen's size in pixels and its density when the page starts and whenever they change,
// so the page's layout is chosen for the screen it is on.
#pragma once

#include "engine/core/Vector.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class PageScreenReader : public Quillory::Sprigo::UI::Component::UIComponent {
protected:
    void Start() override;
    void Update() override;

private:
    void Report();

    engine::Vector2 size_;
    float dpi_ = -1;
};

} // namespace Korvane
