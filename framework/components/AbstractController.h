// Base of controllers that live on scene objects: the invalidation cycle, no context management.
#pragma once

#include "framework/components/InvalidatingBehaviour.h"

namespace Quillory::Common::Controller {

class AbstractController : public Behaviour::InvalidatingBehaviour {
protected:
    AbstractController() = default;
};

} // namespace Quillory::Common::Controller
