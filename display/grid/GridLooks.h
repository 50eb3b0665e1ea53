// The authored looks the grid's cells show their states in, read once from the catalogue ("looks-…"):
// a state's colours are its look's end colours, chosen as the display components choose them (the
// state's look, else Default, else Hidden). A family whose file cannot be read logs once and shows the
// fallback colour.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/binding/TimeLooks.h"
#include "engine/core/Color.h"
#include "feed/topics/TimingValueFlags.h"
#include "model/cells/CellStates.h"

#include <optional>
#include <string_view>

namespace Korvane::Display {

struct CellColours {
    engine::Color Text;
    engine::Color Background; // transparent for none
};

class GridLooks {
public:
    static const TimeAssets* Time();
    static const CompareAssets* Compare();
    static const SpeedAssets* Speed();
    static const CountAssets* Count();
    static const DeltaAssets* Delta();
    static const BackgroundAssets* Background();
    static const TyreAssets* Tyre();
    static const SegmentAssets* Segment();

    static CellColours Of(Timing::TimeState state);
    static CellColours Of(Timing::DataOffsetState state);
    static CellColours Of(Timing::SpeedState state);
    static CellColours Of(Timing::CountState state);
    static CellColours Of(Timing::DeltaState state);
    static CellColours Of(Timing::BackgroundState state, bool even);
    // A mini-sector mark: its background colour is the mark.
    static CellColours Of(StreamFeeds::TimingValueFlags status);
    // A compound's colour by name ("SOFT", "MEDIUM", ...); the secondary text colour for an unknown one.
    static engine::Color Compound(std::string_view compound);

    // What a look without a list shows: the primary text on nothing.
    static CellColours Plain();
    static CellColours ColoursOf(const FlashableBehaviourAsset* look);
};

} // namespace Korvane::Display
