// The display cell of a time value (lap, sector, best, gap, interval): the look of the value's state,
// else the Default look, else the Hidden look (also without a value), else nothing changes.
#pragma once

#include "display/binding/TimeLooks.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/TyreVO.h"

namespace Korvane::Display {

class TimeComponent : public StateDisplayComponent<Timing::TimeVO> {
public:
    std::shared_ptr<const Display::TimeAssets> TimeAssets;

    std::shared_ptr<TimeAsset> GetCurrentState(Timing::TimeState state) const {
        return Display::GetCurrentState(TimeAssets.get(), state);
    }

protected:
    void ShowData(const Timing::TimeVO* data) override {
        TimeLook look = ResolveTimeLook(TimeAssets.get(), data);
        if (look.Asset) Flash(*look.Asset, look.Text);
    }
};

// The typed cells a row holds by kind.
class LapTimeComponent : public TimeComponent {};
class SectorTimeComponent : public TimeComponent {};
class BestLapTimeComponent : public TimeComponent {};
class BestSectorTimeComponent : public TimeComponent {};
class GapComponent : public TimeComponent {};
class IntervalComponent : public TimeComponent {};

// The best lap of a stint: only a stint-best value, rebound only on a real change.
class StintBestComponent : public TimeComponent {
public:
    void SetData(Pointer value) override {
        auto best = std::dynamic_pointer_cast<Timing::StintBestVO>(value);
        if (DiffersFromBound(best)) TimeComponent::SetData(std::move(best));
    }
};

// The empty view a data group places between two compared drivers.
class IntervalPlaceholderComponent : public Quillory::Sprigo::UI::Component::UIComponent {};

} // namespace Korvane::Display
