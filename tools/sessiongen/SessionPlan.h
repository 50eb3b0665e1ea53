// Who, where and when: the identity of the generated session and its timetable.
#pragma once

#include "tools/sessiongen/Options.h"
#include "tools/sessiongen/TimeText.h"

#include <optional>
#include <string>
#include <vector>

namespace SessionGen {

class Circuit;

struct QualifyingPart {
    Millis Start = 0; // from the epoch
    Millis Length = 0;
    int Entries = 0; // cars taking part
};

struct SessionPlan {
    SessionKind Kind = SessionKind::Race;
    std::string Type; // "Race", "Qualifying" or "Practice": selects the topics
    std::string Name; // "Race", "Sprint", "Qualifying", "Practice 1"
    std::optional<int> Number;

    int Year = 0;
    int Round = 0;
    int MeetingKey = 0;
    int SessionKey = 0;
    std::string MeetingName, OfficialName, Location, MeetingCode;
    int CountryKey = 0;
    std::string CountryCode, CountryName;
    int CircuitKey = 0;
    std::string CircuitShortName;

    Millis GmtOffset = 0;
    UnixMillis LocalStart = 0; // scheduled, local time of the circuit
    UnixMillis LocalEnd = 0;
    UnixMillis Epoch = 0; // UTC instant of offset zero in every stream file

    Millis PreSession = 0;  // offset of the session start
    Millis Scheduled = 0;   // time limit (race) or length (practice, whole qualifying)
    Millis PostSession = 0; // recorded after the end
    int Laps = 0;           // race distance
    std::vector<QualifyingPart> Parts;

    std::string Path; // session folder relative to the content root, ending in "/"

    [[nodiscard]] bool IsRace() const { return Type == "Race"; }
    [[nodiscard]] bool IsQualifying() const { return Type == "Qualifying"; }
    [[nodiscard]] UnixMillis Utc(Millis offset) const { return Epoch + offset; }
};

SessionPlan MakePlan(const Options& options, const Circuit& circuit);

} // namespace SessionGen
