// Keeps a constant-pixel-size canvas scaler at the high-density scale of the screen model.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasScaler;
}

namespace Korvane {

class HDPIScaler : public engine::Component {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasScaler> scaler_;
};

// The same driver under the name the platform's canvases carry; its two sizes are not read.
class PlatformEnabledUICanvasScalerComponent : public HDPIScaler {
public:
    float ScreenSizeScalligX = 0;
    float ScreenSizeScalligY = 0;
};

} // namespace Korvane
