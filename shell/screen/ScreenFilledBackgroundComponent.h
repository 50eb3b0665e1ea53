// Widens a background beyond the safe area to the whole screen width: when the screen's logical width
// exceeds the width of the safe area it stands in (the nearest SafeAreaComponent above it, not its
// parent), both horizontal offsets grow by half the difference. It fits when it starts and again
// after every safe-area or orientation change (in that frame and the next, once the safe area has
// laid itself out), always from the offsets it started with.
#pragma once

#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "shell/screen/ScreenModel.h"

#include <memory>

namespace engine {
class RectTransform;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

class ScreenFilledBackgroundComponent : public Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Common::Behaviour::ManagedBehaviour, VELLOCH_OPTIONAL(ScreenModel))

public:
    std::shared_ptr<Korvane::ScreenModel> ScreenModel;

    void UpdateUI();

protected:
    void Start() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleSafeAreaChanged(engine::ScreenOrientation, Korvane::Margins) { Refit(); }
    void HandleOrientationChanged(engine::ScreenOrientation) { Refit(); }
    void Refit();

    engine::Ref<engine::RectTransform> parentTransform_, rectTransform_;
    float baseLeft_ = 0, baseRight_ = 0;
    bool refitNextFrame_ = false;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
