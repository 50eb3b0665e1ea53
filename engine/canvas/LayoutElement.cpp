/*
 * Stores layout sizes for one object and marks its rect for a rebuild when a setter really changes
 * a value; setting an equal value does nothing.
 */
#include "engine/canvas/LayoutElement.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (layoutPriority_ == value) return;
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // An inactive object is not marked; OnEnable does it later.
    if (gameObject().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace engine
