/*
 * Copies the screen model's scale to the canvas scaler on each update, so a changed value is
 * picked up without a notification.
 */
#include "shell/helpers/HDPIScaler.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "shell/screen/ScreenModel.h"

namespace Korvane {

void HDPIScaler::Start() {
    scaler_ = gameObject().GetComponent<engine::CanvasScaler>();
}

void HDPIScaler::Update() {
    if (!scaler_ || scaler_->uiScaleMode != engine::CanvasScaler::ScaleMode::ConstantPixelSize) return;
    scaler_->scaleFactor = ScreenModel::HDPI;
}

} // namespace Korvane
