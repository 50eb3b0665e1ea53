// A stint's status as a short text in its colour, both authored with the component.
#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

#include <string>

namespace Korvane::Display {

class StintStatusComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> StintText;

    const std::string& StintData() const { return stintData_; }
    const engine::Color32& StintColour() const { return stintColour_; }
    // Another text or colour is stored and shown at the end of the frame.
    StintStatusComponent& SetStintData(std::string value);
    StintStatusComponent& SetStintColour(engine::Color32 value);

protected:
    void Awake() override;
    void CommitProperties() override;

private:
    std::string stintData_;
    engine::Color32 stintColour_{255, 255, 255, 255};
};

} // namespace Korvane::Display
