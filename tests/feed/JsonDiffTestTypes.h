// Small state classes shaped like the feed topics, so the delta engine is tested on its own.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/library/Containers.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace JsonDiffTest {

using StreamLibrary::Array;
using StreamLibrary::Dictionary;
using StreamLibrary::WrappedDictionary;

// The values run from 0, so a delta may say 1 or "Started" for the same member, and a reset gives
// Inactive.
enum class Phase { Inactive, Started, Finished };
BOOST_DESCRIBE_ENUM(Phase, Inactive, Started, Finished)

enum class Flags : int32_t { None = 0, PersonalFastest = 1, OverallFastest = 2 };
// Only the single flags have names. A combination such as 3, both fastest flags together, can
// arrive as a number alone.
BOOST_DESCRIBE_ENUM(Flags, None, PersonalFastest, OverallFastest)

struct Stat {
    std::string Value;
    std::string PreviousValue;
    bool OverallFastest = false;
    bool PersonalFastest = false;
    BOOST_DESCRIBE_CLASS(Stat, (), (Value, PreviousValue, OverallFastest, PersonalFastest), (), ())
};

struct Segment {
    Flags Status = Flags::None;
    BOOST_DESCRIBE_CLASS(Segment, (), (Status), (), ())
};

// Describes Stat as its base, so Value and the other members of Stat can be named in a delta for a
// sector.
struct Sector : Stat {
    bool Stopped = false;
    Array<std::shared_ptr<Segment>> Segments;
    BOOST_DESCRIBE_CLASS(Sector, (Stat), (Stopped, Segments), (), ())
};

struct Best {
    std::string Value;
    std::optional<int32_t> Lap;
    BOOST_DESCRIBE_CLASS(Best, (), (Value, Lap), (), ())
};

// Not described: like the change-tracking base of the topics.
struct Tracker {
    virtual ~Tracker() = default;
    // Takes no part in the description, so even a keyframe that clears the line has to leave this
    // at 7.
    int hidden = 7;
};

// Lists Tracker as a base although Tracker has no description of its own, to check that such a
// base is accepted and adds no members.
struct TimingLine : Tracker {
    TimingLine() {
        // The array is made with three empty pointers; filling them here lets a delta for index 0
        // to 2 patch an existing sector in place.
        for (auto& sector : Sectors)
            sector = std::make_shared<Sector>();
    }
    int32_t Line = 0;
    std::string Position;
    bool InPit = false;
    std::optional<int32_t> NumberOfLaps;
    Array<std::shared_ptr<Sector>> Sectors = Array<std::shared_ptr<Sector>>(3);
    Dictionary<std::shared_ptr<Stat>> Speeds;
    // Present from the start, so tests can tell a patched object from one that a keyframe or a
    // deletion has set to null.
    std::shared_ptr<Best> BestLapTime = std::make_shared<Best>();
    std::shared_ptr<Stat> LastLapTime = std::make_shared<Stat>();
    BOOST_DESCRIBE_CLASS(TimingLine, (Tracker),
                         (Line, Position, InPit, NumberOfLaps, Sectors, Speeds, BestLapTime, LastLapTime), (),
                         ())
};

// Adds one member to the line, which shows whether an entry was created as this class or as its
// base.
struct RaceLine : TimingLine {
    std::string GapToLeader;
    BOOST_DESCRIBE_CLASS(RaceLine, (TimingLine), (GapToLeader), (), ())
};

struct Page {
    bool Withheld = false;
    // Looked up as TimingLine through Find and as RaceLine through FindDerived; new entries must
    // be made as RaceLine.
    WrappedDictionary<TimingLine, RaceLine> Lines;
    BOOST_DESCRIBE_CLASS(Page, (), (Withheld, Lines), (), ())
};

// Gathers the plain value kinds that are converted from JSON: times, enumerations, an optional,
// and whole and floating numbers.
struct Clock {
    engine::DateTime Utc;
    engine::TimeSpan Remaining;
    bool Extrapolating = false;
    Phase Status = Phase::Inactive;
    Flags Marks = Flags::None;
    std::optional<engine::TimeSpan> Offset;
    int32_t Count = 0;
    float Ratio = 0;
    double Exact = 0;
    BOOST_DESCRIBE_CLASS(Clock, (),
                         (Utc, Remaining, Extrapolating, Status, Marks, Offset, Count, Ratio, Exact), (), ())
};

struct Message {
    std::string Text;
    std::optional<int32_t> Lap;
    BOOST_DESCRIBE_CLASS(Message, (), (Text, Lap), (), ())
};

struct Messages {
    std::vector<std::shared_ptr<Message>> Items;
    std::vector<std::string> Names;
    // Starts with three elements, so an incoming array of two shows that the length is replaced
    // too.
    Array<int32_t> Counts = Array<int32_t>(3);
    BOOST_DESCRIBE_CLASS(Messages, (), (Items, Names, Counts), (), ())
};

struct Driver {
    std::string RacingNumber;
    std::string Tla;
    std::optional<int32_t> Line;
    BOOST_DESCRIBE_CLASS(Driver, (), (RacingNumber, Tla, Line), (), ())
};

// A topic that is a map.
struct Drivers : Dictionary<std::shared_ptr<Driver>> {};

} // namespace JsonDiffTest
