// A button as a UI component: a click event, an interactable switch written to the engine button at
// the commit, and optionally the event system's selection cleared after a click. The pages' special
// buttons derive from it and override HandleOnClick.
#pragma once

#include "engine/core/Event.h"
#include "engine/canvas/Button.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

class SimpleButtonComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<> OnClick;
    bool unSelectOnClicked = false;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    void DispatchOnClick() { OnClick.Invoke(); }
    engine::Button* Button() const { return button_.Get(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    virtual void HandleOnClick();
    virtual void UpdateUI();
    void UnSelectAfterClicked();

    engine::Ref<engine::Button> button_;

private:
    bool interactable_ = true;
};

} // namespace Korvane::Common::UI::Components::Inputs
