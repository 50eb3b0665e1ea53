// Turns its object about its own axes at AngularVelocity, in degrees a minute, every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Quillory::Sprigo::UI::Effects {

class Spin : public engine::Component {
public:
    engine::Vector3 AngularVelocity;

protected:
    void Update() override;
};

} // namespace Quillory::Sprigo::UI::Effects
