// A row of the tyre-history table: the driver's background, position, laps, pit stops and tyre age
// on the row renderer base, and the row's tyre-history list handed to the stint cells below it, cell
// i showing stint i (none past the list's end).
#pragma once

#include "display/rows/DriverDataItemRenderer.h"
#include "framework/components/Bindings.h"

namespace Korvane {

class TyreHistoryItemRenderer : public Display::DriverDataItemRenderer {
    VELLOCH_CONFIGURE(Display::DriverDataItemRenderer)

public:
    // The row's stint at `index`; none without a row or past its list.
    std::shared_ptr<Timing::TyreHistoryStintVO> GetStintDataForCell(int index) const;

    void HandleOnLapCountChanged(const Timing::CountVOPtr& count) override;
    void HandleOnPitStopCountChanged(const Timing::CountVOPtr& count) override;
    void HandleOnTyreAgeChanged(const Timing::CountVOPtr& age) override;

protected:
    void PopulateUI() override;
    void AddListeners(Timing::DriverDataVO* data) override;
    void RemoveListeners(Timing::DriverDataVO* data) override;
    void OnTyreHistoryChanged(const Timing::DriverDataVO::TyreHistory& list);

private:
    Quillory::Common::Behaviour::Bindings rowBindings_;
};

} // namespace Korvane
