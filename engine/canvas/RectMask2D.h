// Clips everything below its object to its rect (nested masks intersect); pointer rays outside it do
// not reach the objects below either.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class RectMask2D : public UIBehaviour {
public:
    std::string TypeName() const override { return "engine.RectMask2D"; }
    // True when every enabled mask at or above the object contains the screen point.
    static bool PassesMasks(const GameObject& object, Vector2 screenPoint);
};

} // namespace engine
