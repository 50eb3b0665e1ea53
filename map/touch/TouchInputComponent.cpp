/*
 * Hands the gesture host to the touch model before the base start runs.
 */
#include "map/touch/TouchInputComponent.h"

namespace Korvane {

void TouchInputComponent::Start() {
    if (engine::GestureHost* host = gestureHost.Get(); host && TouchInputModel) TouchInputModel->SetData(host);
    UIComponent::Start();
}

} // namespace Korvane
