// Stands in for the leaderboard's timing tab on a session page until the page templates bring the
// tab views: while it lives, the rows carry the tab's columns (positions, lap and best lap times,
// gaps, intervals, sectors, laps, pit stops, places gained, tyres).
#pragma once

#include "model/DriverDataModel.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class LeaderboardColumns : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(DriverDataModel))

public:
    // Registers the columns, then asks for the current snapshot again so the rows fill them.
    void Begin() override;
    void End() override;

    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
};

} // namespace Korvane
