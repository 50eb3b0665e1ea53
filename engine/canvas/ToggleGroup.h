// Keeps at most one of its toggles on; with allowSwitchOff false, one always stays on once any is.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    std::string TypeName() const override { return "engine.ToggleGroup"; }

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off (notifying them).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

protected:
    void OnDestroy() override;

private:
    // The registered toggles still alive.
    std::vector<Toggle*> Toggles() const;

    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

} // namespace engine
