// Keeps the screen from dimming while its scene runs.
#pragma once

#include "engine/platform/Screen.h"
#include "framework/components/StructuredBehaviour.h"

namespace Quillory::Common::Controller::Behaviours {

class NeverSleep : public Behaviour::StructuredBehaviour {
protected:
    void Awake() override {
        StructuredBehaviour::Awake();
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    }
};

} // namespace Quillory::Common::Controller::Behaviours
