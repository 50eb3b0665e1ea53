// A drop-down whose open list blocks the rest of the interface: BlockerMessage true before its click
// blocker is made, false before it is removed, so the web view stays hidden while the list is open.
#pragma once

#include "engine/canvas/Dropdown.h"

namespace Korvane::Common::UI::Components::Inputs::DropDown {

class BlockingDropDown : public engine::Dropdown {
protected:
    engine::GameObject& CreateBlocker(engine::Canvas& rootCanvas) override;
    void DestroyBlocker(engine::GameObject& blocker) override;
};

} // namespace Korvane::Common::UI::Components::Inputs::DropDown
