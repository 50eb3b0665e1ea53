// The component form of a view model: the invalidation cycle and nothing else.
#pragma once

#include "framework/components/InvalidatingBehaviour.h"

namespace Quillory::Common::View::Model {

class ViewModel : public Behaviour::InvalidatingBehaviour {
protected:
    ViewModel() = default;
};

} // namespace Quillory::Common::View::Model
