// The telemetry readouts: a gauge shows a value as the fill of its image, a dial as a counting number.
// Both hand the value to the eased child found among their children (the first value shows at once,
// later ones are approached frame by frame); without a child the value reads as not-a-number. The
// ranges a gauge maps are its fillable's authored data.
#pragma once

#include "ui/animations/FillableComponent.h"
#include "ui/animations/TickerLabelComponent.h"
#include "ui/component/UIComponent.h"

#include <boost/describe/class.hpp>
#include <limits>
#include <string>

namespace Korvane::Display {

template <class Child> class EasedReadout : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<Child> Readout;

    float Value() const { return Readout ? Readout->Value() : std::numeric_limits<float>::quiet_NaN(); }
    void SetValue(float value) {
        if (auto* child = Readout.Get()) child->SetValue(value);
    }

protected:
    void CollectComponents() override {
        UIComponent::CollectComponents();
        FindReadout();
    }

public:
    // Looks for the child again (after building it).
    void FindReadout() { Readout = gameObject().GetComponentInChildren<Child>(); }
};

class GuageComponent : public EasedReadout<Common::UI::Components::Animations::FillableComponent> {};
class BrakeGuageComponent : public GuageComponent {};
class ThrottleGuageComponent : public GuageComponent {};
class EngineSpeedGuageComponent : public GuageComponent {};
class CarSpeedGuageComponent : public GuageComponent {};

class DialComponent : public EasedReadout<Common::UI::Components::Animations::TickerLabelComponent> {};
class EngineSpeedDialComponent : public DialComponent {};
class CarSpeedDialComponent : public DialComponent {};

// The authored range of one gauge ("Throttle", "Brake", "EngineSpeed", "CarSpeed"): the values and the
// image fills they map to.
class GaugeRange {
public:
    std::string Gauge;
    float ValueMinimum = 0;
    float ValueMaximum = 1;
    float FillMinimum = 0;
    float FillMaximum = 1;
    BOOST_DESCRIBE_CLASS(GaugeRange, (), (Gauge, ValueMinimum, ValueMaximum, FillMinimum, FillMaximum), (), ())
};

} // namespace Korvane::Display
