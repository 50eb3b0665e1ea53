// Base of UI components: hooks for changes of the object's rect, canvas group or canvas.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Component {
public:
    RectTransform& rectTransform() const;
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}
};

} // namespace engine
