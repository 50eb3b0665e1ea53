// A show effect: a UI component plays every EffectIn on its object when it shows. With
// PlayImmadiately (the default) it also plays by itself when it starts.
#pragma once

#include "ui/effects/AbstractEffect.h"

namespace Quillory::Sprigo::UI::Effects {

class EffectIn : public AbstractEffect {
public:
    bool PlayImmadiately = true;

protected:
    void Start() override {
        if (PlayImmadiately) Animate();
    }
};

} // namespace Quillory::Sprigo::UI::Effects
