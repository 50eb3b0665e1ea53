/*
 * Turns the shape of a rect into an orientation and keeps one canvas instance built for it.
 * LateUpdate measures on each call, SetOrientation invalidates only on a change, and the commit
 * then replaces the instance and tells the listeners.
 */
#include "shell/orientation/DynamicOrientationSwitcher.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "framework/values/Equality.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane {

using engine::ScreenOrientation;
using Quillory::Common::Model::Change;

void DynamicOrientationSwitcher::SetOrientation(ScreenOrientation value) {
    if (!Change(orientation_, value)) return;
    Invalidate();
}

const engine::RectTransform* DynamicOrientationSwitcher::Watched() const {
    // A rect on the switcher's own object wins over one found among its children.
    if (auto* own = gameObject().GetComponent<engine::RectTransform>()) return own;
    return gameObject().GetComponentInChildren<engine::RectTransform>();
}

void DynamicOrientationSwitcher::LateUpdate() {
    Process(Watched());
}

// The rect's own size (a stretched rect's size delta says nothing of its shape).
void DynamicOrientationSwitcher::Process(const engine::RectTransform* watched) {
    if (!watched) return SetOrientation(ScreenOrientation::Portrait);
    const auto size = watched->rect();
    // Measuring yields only LandscapeLeft or Portrait, so a prototype that lists only
    // LandscapeRight or PortraitUpsideDown is not chosen this way.
    SetOrientation(size.width >= size.height ? ScreenOrientation::LandscapeLeft
                                             : ScreenOrientation::Portrait);
}

void DynamicOrientationSwitcher::CommitProperties() {
    InvalidatingBehaviour::CommitProperties();
    // Rebuilds in every commit, even when the orientation is unchanged, so pointers into the
    // instance must not be kept across one.
    UpdateOrientation(orientation_);
}

const OrientationCanvasPrototype*
DynamicOrientationSwitcher::GetCanvasPrototype(ScreenOrientation orientation) const {
    for (const auto& prototype : CanvasPrototypes)
        if (prototype.Serves(orientation)) return &prototype;
    return nullptr;
}

// Does not store the given orientation: the next commit builds for orientation_ again.
void DynamicOrientationSwitcher::UpdateOrientation(ScreenOrientation orientation) {
    // The old canvas goes first, so the two never stand side by side under this object.
    if (auto* old = instance_.Get()) engine::Object::DestroyImmediate(old->gameObject());
    instance_ = nullptr;
    const OrientationCanvasPrototype* prototype = GetCanvasPrototype(orientation);
    engine::GameObject* made = prototype ? Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(
                                               prototype->Prototype, &gameObject())
                                         : nullptr;
    if (made) {
        DynamicOrientationCanvas* canvas;
        if (prototype->DeviceType) {
            auto& specific = made->AddComponent<DeviceSpecificDynamicOrientationCanvas>();
            specific.DeviceType = *prototype->DeviceType;
            canvas = &specific;
        } else {
            canvas = &made->AddComponent<DynamicOrientationCanvas>();
        }
        canvas->ActiveOrientations = prototype->ActiveOrientations;
        instance_ = canvas;
    }
    // Also invoked with nullptr, so that listeners can let go of the destroyed canvas.
    OnInstanceChanged.Invoke(instance_.Get());
}

} // namespace Korvane
