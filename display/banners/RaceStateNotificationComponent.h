// Puts the page's race state on its banner: every change (and the state at start) is announced with a
// RaceStateChangeMessage, the banner takes the state's configuration (none: cleared), and the
// notification shows except while all is clear.
#pragma once

#include "display/banners/RaceStateBanner.h"
#include "model/RaceStateModel.h"

namespace Korvane::Display {

class RaceStateNotificationComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(Model))

public:
    engine::Ref<RaceStateBanner> banner;
    std::shared_ptr<const RaceStateConfigs> states;
    std::shared_ptr<RaceStateModel> Model;

    bool IconOnly() const { return iconOnly_; }
    void SetIconOnly(bool value);
    void HandleOnRaceStateChanged(Korvane::RaceState raceState);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void UpdateUI(Korvane::RaceState raceState);
    void ApplyConfig(Korvane::RaceState raceState);

private:
    bool iconOnly_ = false;
    engine::ListenerToken token_;
};

// The footer's variant: restyles its banner at every validation and leaves its visibility alone.
class FooterRaceNotificationComponent : public RaceStateNotificationComponent {
protected:
    void UpdateUI(Korvane::RaceState raceState) override { ApplyConfig(raceState); }
    void CommitProperties() override;
};

} // namespace Korvane::Display
