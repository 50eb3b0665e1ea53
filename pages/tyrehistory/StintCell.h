// One stint of a tyre-history table row: its laps, compound badge and best lap, each shown by its
// display component. Equal data (all five cells equal) changes nothing.
#pragma once

#include "display/components/TimeComponent.h"
#include "display/components/TyreComponent.h"
#include "model/cells/StintVO.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class StintCell : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    const std::shared_ptr<Timing::TyreHistoryStintVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<Timing::TyreHistoryStintVO> data);

protected:
    // Builds the cell's components unless its template brought them.
    void Awake() override;

private:
    void Build();
    std::shared_ptr<Timing::TyreHistoryStintVO> data_;
    engine::Ref<Display::StintTotalLapsComponent> laps_;
    engine::Ref<Display::TyreCompoundComponent> compound_;
    engine::Ref<Display::BestLapTimeComponent> bestLap_;
};

} // namespace Korvane
