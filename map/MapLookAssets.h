// The per-state looks of the circuit's sectors and speed trap.
#pragma once

#include "map/MapEnums.h"
#include "ui/flashable/FlashableBehaviourAsset.h"

#include <boost/describe/class.hpp>
#include <memory>

namespace Korvane {

class SectorAsset : public Korvane::Common::UI::Components::Animations::FlashableBehaviourAsset {
public:
    // The member shares its enum's name, so the type is written with its namespace to keep the two
    // apart.
    Korvane::SectorState SectorState = Korvane::SectorState::Default;
    BOOST_DESCRIBE_CLASS(SectorAsset, (FlashableBehaviourAsset), (SectorState), (), ())
};

class SpeedTrapAsset : public Korvane::Common::UI::Components::Animations::FlashableBehaviourAsset {
public:
    SpeedTrapState State = SpeedTrapState::Default;
    // Boost.Describe sees just what is listed here, so a new field stays invisible to reflection
    // until it is added.
    BOOST_DESCRIBE_CLASS(SpeedTrapAsset, (FlashableBehaviourAsset), (State), (), ())
};

using SectorAssetPtr = std::shared_ptr<SectorAsset>;
using SpeedTrapAssetPtr = std::shared_ptr<SpeedTrapAsset>;

} // namespace Korvane
