// The best performer of a sector in its column's header: the driver's text in the overall-best look,
// or the hidden look while the sector has no performer yet.
#pragma once

#include "display/panels/SectorIndicatorComponent.h"

#include <optional>
#include <string>

namespace Korvane::Display {

class HeaderOverallBestPerfomerComponent : public SectorIndicatorComponent {
public:
    HeaderOverallBestPerfomerComponent() {
        FontRole = "footnote";
        Alignment = engine::TextAnchor::MiddleLeft;
    }

    const std::optional<std::string>& Driver() const { return driver_; }
    // Another text (none: no performer) is stored and shown at the end of the frame.
    HeaderOverallBestPerfomerComponent& SetDriver(std::optional<std::string> value);
    // The look for the driver text: the first OverallBest look with one, the first Hidden look without.
    std::shared_ptr<TimeBoardAsset> GetCurrentState() const;

protected:
    void ShowData(const Timing::TimeVO* data) override;

private:
    std::optional<std::string> driver_;
};

} // namespace Korvane::Display
