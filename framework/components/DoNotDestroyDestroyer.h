// At start, destroys at once every object kept alive by DoNotDestroy, then loads GoToSceneName
// (replacing the loaded scenes). Failures are logged and the scene still loads.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Quillory::Common::Controller::Behaviours {

class DoNotDestroyDestroyer : public engine::Component {
public:
    std::string GoToSceneName;

protected:
    void Start() override;
};

} // namespace Quillory::Common::Controller::Behaviours
