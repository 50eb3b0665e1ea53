// A row's highlight switch: the engine toggle's changes set IsSelected, and each update puts the
// toggle's state back to IsSelected.
#pragma once

#include "engine/canvas/Toggle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Display {

class HighlightComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<bool> OnIsSelectedChanged;
    engine::Ref<engine::Toggle> Toggle;
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);
    void DispatchOnHighlightStateChanged(bool value) { OnIsSelectedChanged.Invoke(value); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    bool isSelected_ = false;
};

} // namespace Korvane::Display
