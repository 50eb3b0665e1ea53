// Gives the page's swipe model the gesture host that runs its recogniser: a host on its own object,
// made when it starts unless one is there.
#pragma once

#include "framework/components/ManagedBehaviour.h"
#include "ui/navigation/SwipeNavigationModel.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

class SwipeInputComponent : public Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Common::Behaviour::ManagedBehaviour, VELLOCH_OPTIONAL(SwipeNavigationModel))

public:
    std::shared_ptr<Navigation::SwipeNavigationModel> SwipeNavigationModel;

protected:
    void Start() override;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
