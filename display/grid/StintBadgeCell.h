// A data cell that shows its holder's stint as a tyre badge: the stint component of kind C takes the
// holder's StintVO and follows the stint's own changes. A cell without a stint (an empty history slot)
// shows nothing.
#pragma once

#include "display/components/StintComponent.h"
#include "display/grid/HostingCell.h"
#include "engine/canvas/Text.h"

namespace Korvane::Display {

template <class C> class StintBadgeCell : public HostingCell<Timing::StintVO, C> {
public:
    C* Component() const { return this->Display(); }
    std::string Shown() const override {
        auto* component = this->Shows();
        auto* flashable = component ? component->FlashableComponent.Get() : nullptr;
        return flashable && flashable->Label ? flashable->Label.Get()->text() : std::string();
    }

protected:
    void Configure(C&) override {}
    bool ShowsNone() const override { return false; }
};

} // namespace Korvane::Display
