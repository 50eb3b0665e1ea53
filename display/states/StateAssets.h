// The looks of the display components, one asset per state: each adds to the flashable look the key
// that selects it (compared as a whole value; flags match exactly, not by bit) and sometimes a picture
// (a sprite's catalogue key).
#pragma once

#include "feed/topics/RecordStatus.h"
#include "feed/topics/TimingValueFlags.h"
#include "model/TimelineEventVO.h"
#include "model/cells/CellStates.h"
#include "shell/assets/SpriteAsset.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/flashable/FlashableBehaviourAsset.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

namespace Korvane::Display {

using Common::UI::Components::Animations::FlashableBehaviourAsset;

class TimeAsset : public FlashableBehaviourAsset {
public:
    Timing::TimeState TimeState = Timing::TimeState::Default;
    BOOST_DESCRIBE_CLASS(TimeAsset, (FlashableBehaviourAsset), (TimeState), (), ())
};

// The sector indicator's look adds the board's picture.
class TimeBoardAsset : public TimeAsset {
public:
    std::string Texture;
    BOOST_DESCRIBE_CLASS(TimeBoardAsset, (TimeAsset), (Texture), (), ())
};

class GapAsset : public FlashableBehaviourAsset {
public:
    Timing::TimeState TimeState = Timing::TimeState::Default;
    BOOST_DESCRIBE_CLASS(GapAsset, (FlashableBehaviourAsset), (TimeState), (), ())
};

class DataComprareAsset : public FlashableBehaviourAsset {
public:
    Timing::DataOffsetState State = Timing::DataOffsetState::Unknown;
    BOOST_DESCRIBE_CLASS(DataComprareAsset, (FlashableBehaviourAsset), (State), (), ())
};

class SpeedAsset : public FlashableBehaviourAsset {
public:
    Timing::SpeedState State = Timing::SpeedState::Default;
    BOOST_DESCRIBE_CLASS(SpeedAsset, (FlashableBehaviourAsset), (State), (), ())
};

class CountAsset : public FlashableBehaviourAsset {
public:
    Timing::CountState TyreState = Timing::CountState::Unknown;
    BOOST_DESCRIBE_CLASS(CountAsset, (FlashableBehaviourAsset), (TyreState), (), ())
};

class DeltaAsset : public FlashableBehaviourAsset {
public:
    Timing::DeltaState State = Timing::DeltaState::Unknown;
    std::string Texture;
    std::string Sprite;
    BOOST_DESCRIBE_CLASS(DeltaAsset, (FlashableBehaviourAsset), (State, Texture, Sprite), (), ())
};

class BackgroundAsset : public FlashableBehaviourAsset {
public:
    Timing::BackgroundState BackgroundState = Timing::BackgroundState::Unknown;
    bool Even = false;
    BOOST_DESCRIBE_CLASS(BackgroundAsset, (FlashableBehaviourAsset), (BackgroundState, Even), (), ())
};

class SegmentAsset : public FlashableBehaviourAsset {
public:
    StreamFeeds::TimingValueFlags Status = StreamFeeds::TimingValueFlags::None;
    BOOST_DESCRIBE_CLASS(SegmentAsset, (FlashableBehaviourAsset), (Status), (), ())
};

class TyreAsset : public FlashableBehaviourAsset {
public:
    std::string TyreState;
    BOOST_DESCRIBE_CLASS(TyreAsset, (FlashableBehaviourAsset), (TyreState), (), ())
};

class StintBaseAsset : public FlashableBehaviourAsset {
public:
    std::string Border;
    std::string Icon;
    // Pictures already loaded (the tyre configuration's); they stand before the paths.
    std::shared_ptr<engine::Sprite> BorderSprite, IconSprite;
    BOOST_DESCRIBE_CLASS(StintBaseAsset, (FlashableBehaviourAsset), (Border, Icon), (), ())
};

class StintAsset : public StintBaseAsset {
public:
    std::string State;
    bool IsUsed = false;
    BOOST_DESCRIBE_CLASS(StintAsset, (StintBaseAsset), (State, IsUsed), (), ())
};

class StintCompoundAsset : public StintBaseAsset {
public:
    std::string Compound;
    bool IsUsed = false;
    int32_t StartSeason = 0;
    BOOST_DESCRIBE_CLASS(StintCompoundAsset, (StintBaseAsset), (Compound, IsUsed, StartSeason), (), ())
};

class BestStintAsset : public StintBaseAsset {
public:
    StreamFeeds::RecordStatus RecordStatus = StreamFeeds::RecordStatus::None;
    BOOST_DESCRIBE_CLASS(BestStintAsset, (StintBaseAsset), (RecordStatus), (), ())
};

enum class StintPageState : int32_t { None = 0, Previous = 1, Next = 2 };
BOOST_DESCRIBE_ENUM(StintPageState, None, Previous, Next)

class StintPageAsset : public FlashableBehaviourAsset {
public:
    StintPageState State = StintPageState::None;
    std::string Icon;
    BOOST_DESCRIBE_CLASS(StintPageAsset, (FlashableBehaviourAsset), (State, Icon), (), ())
};

// The look of a compound cell for one state text and used flag: border and icon pictures, the colour
// of its flash and the localisation key of its label.
class TyreCompoundStateAsset {
public:
    std::string State;
    bool UsedTyres = false;
    std::shared_ptr<engine::Sprite> Border;
    std::shared_ptr<engine::Sprite> Icon;
    Common::UI::Components::Animations::GradientAnimationPtr Colour;
    std::string LabelKey;
    BOOST_DESCRIBE_CLASS(TyreCompoundStateAsset, (), (State, UsedTyres, Border, Icon, Colour, LabelKey), (), ())
};

// The look of one kind of timeline event on the scrubber: icon, the colour of its stretch, the
// marker prototype (a registered name) and whether the marker answers clicks.
class TimelineAsset {
public:
    Korvane::TimelineEventType TimelineEventType = Korvane::TimelineEventType::AllClear;
    Quillory::Sprigo::UI::Authoring::AuthoredSprite Sprite;
    Quillory::Sprigo::UI::Authoring::AuthoredColour BackgroundColor;
    std::string eventPrototype;
    bool ListenClicks = false;
    BOOST_DESCRIBE_CLASS(TimelineAsset, (), (TimelineEventType, Sprite, BackgroundColor, eventPrototype, ListenClicks), (), ())
};

// The look of a position cell in one state, for a selected row or not: the number's colours, or an
// icon in its place, the selection highlight and the driver label's colours.
class PositionAsset {
public:
    using AuthoredColour = Quillory::Sprigo::UI::Authoring::AuthoredColour;
    using AuthoredSprite = Quillory::Sprigo::UI::Authoring::AuthoredSprite;

    Timing::PositionState PositionState = Timing::PositionState::Unknown;
    AuthoredColour PositionColour;
    AuthoredColour DisabledPositionColour;
    AuthoredColour PositionIconColour;
    AuthoredSprite PositionTexture;
    bool UseIcon = false;
    AuthoredSprite HighlightTexture;
    bool IsSelected = false;
    AuthoredColour TextColour{"#FFFFFFFF"};
    AuthoredColour DisabledTextColor{"#4F4F4F00"};
    AuthoredColour AnimationTextColor{"#FFFFFFFF"};

    BOOST_DESCRIBE_CLASS(PositionAsset, (),
                         (PositionState, PositionColour, DisabledPositionColour, PositionIconColour, PositionTexture,
                          UseIcon, HighlightTexture, IsSelected, TextColour, DisabledTextColor, AnimationTextColor),
                         (), ())
};

} // namespace Korvane::Display
