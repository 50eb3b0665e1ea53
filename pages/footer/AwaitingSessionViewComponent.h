// Where an awaitable navigator shows its awaiting-session placeholder once a live session has ended:
// each distinct prototype given is instantiated once under it.
#pragma once

#include "ui/component/UIComponent.h"

#include <string>

namespace Korvane {

class AwaitingSessionViewComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    const std::string& AwaitingSessionPrototype() const { return prototype_; }
    void SetAwaitingSessionPrototype(const std::string& prototype);

private:
    std::string prototype_;
};

} // namespace Korvane
