// One segment of a session timeline: its span and what held during it.
#pragma once

#include "engine/core/DateTime.h"

namespace Korvane {

struct TimelineVO {
    TimelineVO(engine::DateTime start, engine::DateTime end, bool blank, bool chequered, bool safety, bool allClear,
               bool redFlag)
        : Start(start)
        , End(end)
        , Blank(blank)
        , Chequered(chequered)
        , Safety(safety)
        , AllClear(allClear)
        , RedFlag(redFlag)
        , Duration((end - start).TotalSeconds()) {}

    engine::DateTime Start, End;
    bool Blank, Chequered, Safety, AllClear, RedFlag;
    double Duration; // seconds
};

} // namespace Korvane
