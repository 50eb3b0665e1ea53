// A data cell that shows its holder's stint as a tyre badge: the stint component of kind C on the
// cell's object takes the holder's StintVO (none for an empty holder or another value), and follows
// the stint's own changes.
#pragma once

#include "display/components/StintComponent.h"
#include "display/grid/DataCell.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

template <class C> class StintBadgeCell : public DataCell {
public:
    C* Component() const { return component_.Get(); }
    std::string Shown() const override {
        auto* component = component_.Get();
        auto* flashable = component ? component->FlashableComponent.Get() : nullptr;
        return flashable && flashable->Label ? flashable->Label.Get()->text() : std::string();
    }

protected:
    void Awake() override {
        component_ = &gameObject().template AddComponent<C>();
        DataCell::Awake();
    }
    void UpdateUI() override {
        if (auto* component = component_.Get()) {
            component->SetData(ValueAs<Timing::StintVO>());
            // The badge shows in the frame its cell does.
            component->UpdateUI();
        }
    }

private:
    engine::Ref<C> component_;
};

} // namespace Korvane::Display
