// Keeps its scene object alive across the loading of other scenes.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/components/StructuredBehaviour.h"

namespace Quillory::Common::Controller::Behaviours {

class DoNotDestroy : public Behaviour::StructuredBehaviour {
protected:
    void Awake() override {
        StructuredBehaviour::Awake();
        gameObject().DontDestroyOnLoad();
    }
};

} // namespace Quillory::Common::Controller::Behaviours
