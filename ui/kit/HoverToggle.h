// A pointer-hover state: on while the pointer is over its object, with an event on each change.
#pragma once

#include "engine/canvas/EventHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Korvane::Common::UI::Components::Inputs {

class HoverToggle : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    engine::Event<bool> OnStateChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void RaiseStateChangedEvent() { OnStateChanged.Invoke(isOn_); }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Start() override { OnStart(); }
    virtual void OnStart() {}

private:
    bool isOn_ = false;
};

} // namespace Korvane::Common::UI::Components::Inputs
