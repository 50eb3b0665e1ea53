// The authored looks of the session-state views: the progress line's looks (plain, and in danger when
// less than two minutes remain) and, per race state, the banner's colours, icon and message key.
#pragma once

#include "display/states/StateAssetList.h"
#include "model/RaceStateModel.h"
#include "model/cells/CellStates.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/flashable/FlashableBehaviourAsset.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace Korvane::Display {

class SessionProgressAsset : public Common::UI::Components::Animations::FlashableBehaviourAsset {
public:
    Timing::SessionProgressState State = Timing::SessionProgressState::Default;
    BOOST_DESCRIBE_CLASS(SessionProgressAsset, (FlashableBehaviourAsset), (State), (), ())
};

class RaceStateBannerConfig {
public:
    Quillory::Sprigo::UI::Authoring::AuthoredColour BackgroundColour;
    Quillory::Sprigo::UI::Authoring::AuthoredSprite Icon;
    Quillory::Sprigo::UI::Authoring::AuthoredColour IconColour;
    std::string MessageKey;
    Quillory::Sprigo::UI::Authoring::AuthoredColour TextColour;
    BOOST_DESCRIBE_CLASS(RaceStateBannerConfig, (), (BackgroundColour, Icon, IconColour, MessageKey, TextColour), (), ())
};

class RaceStateConfig {
public:
    Korvane::RaceState State = Korvane::RaceState::AllClear;
    std::shared_ptr<RaceStateBannerConfig> BannerConfig;
    BOOST_DESCRIBE_CLASS(RaceStateConfig, (), (State, BannerConfig), (), ())
};

using SessionProgressAssets = StateAssetList<SessionProgressAsset>;
using RaceStateConfigs = StateAssetList<RaceStateConfig>;

// The first configuration of the state; none when the list has none.
inline std::shared_ptr<RaceStateConfig> FindRaceStateConfig(const RaceStateConfigs* configs, Korvane::RaceState state) {
    if (!configs) return nullptr;
    return configs->Find([state](const RaceStateConfig& config) { return config.State == state; });
}

} // namespace Korvane::Display
