// The switch that shows or hides a car on the map, bound to the car's map status: a click flips it
// while the car is on track, off track or in the pit; any other status switches it off at the next
// update (and it stays off when the car comes back). The icon follows at each update.
#pragma once

#include "display/toggles/ClickableSwitch.h"
#include "engine/core/Event.h"
#include "framework/components/Bindings.h"
#include "model/cells/PositionZVO.h"

#include <memory>

namespace Korvane::Display {

class PositionZComponent : public ClickableSwitch {
    VELLOCH_CONFIGURE(ClickableSwitch)

public:
    engine::Event<bool> OnIsOnChanged;

    const std::shared_ptr<Timing::PositionZVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<Timing::PositionZVO> value);
    bool IsOn() const { return isOn_; }
    // A new value fires OnIsOnChanged; every set invalidates.
    void SetIsOn(bool value);
    void ToggleIsOn() { SetIsOn(!isOn_); }
    bool IsInteractive() const { return isInteractive_; }
    static bool GetIsInteractive(Timing::PositionStatus status);
    void DispatchIsOnChanged(bool value) { OnIsOnChanged.Invoke(value); }

protected:
    void AddListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;
    void HandleClick() override;

private:
    std::shared_ptr<Timing::PositionZVO> data_;
    Quillory::Common::Behaviour::Bindings dataListening_;
    bool isOn_ = false;
    bool isInteractive_ = true;
};

} // namespace Korvane::Display
