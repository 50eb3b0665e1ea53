// A blocking drop-down that flips an indicator toggle: 1 while its list is open, 0 once it closes.
#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/BlockingDropDown.h"

namespace Korvane::Common::UI::Components::Inputs {
class SimpleToggleComponent;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

class MenuDropdown : public Korvane::Common::UI::Components::Inputs::DropDown::BlockingDropDown {
public:
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> toggle;

protected:
    void Start() override;
    engine::GameObject& CreateDropdownList(engine::Canvas& rootCanvas, engine::GameObject*& content) override;
    void DestroyDropdownList(engine::GameObject& list) override;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
