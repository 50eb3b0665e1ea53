/*
 * Sets the local scale of an object's rect transform between two set scales as a run progresses,
 * through one helper for both effects. An object without a rect transform is left as it is.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/effects/Interpolation.h"
#include "ui/effects/ScaleIn.h"
#include "ui/effects/ScaleOut.h"

namespace Quillory::Sprigo::UI::Effects {

namespace {

void ScaleObject(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float progress) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->SetLocalScale(Interpolate(from, to, progress));
}

} // namespace

void ScaleIn::AnimationUpdated(float progress) {
    ScaleObject(gameObject(), StartScale, EndScale, progress);
}

void ScaleOut::AnimationUpdated(float progress) {
    ScaleObject(gameObject(), StartScale, EndScale, progress);
}

} // namespace Quillory::Sprigo::UI::Effects
