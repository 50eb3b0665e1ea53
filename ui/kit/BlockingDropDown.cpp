/*
 * Ties the blocking messages to the click blocker's creation and removal; the release depends on
 * DestroyBlocker being called for each blocker created.
 */
#include "ui/kit/BlockingDropDown.h"

#include "ui/kit/BlockerMessage.h"

namespace Korvane::Common::UI::Components::Inputs::DropDown {

engine::GameObject& BlockingDropDown::CreateBlocker(engine::Canvas& rootCanvas) {
    Blocker::Messages::SendBlocking(true);
    return Dropdown::CreateBlocker(rootCanvas);
}

void BlockingDropDown::DestroyBlocker(engine::GameObject& blocker) {
    Blocker::Messages::SendBlocking(false);
    Dropdown::DestroyBlocker(blocker);
}

} // namespace Korvane::Common::UI::Components::Inputs::DropDown
