/*
 * Turns the options and a circuit into a complete SessionPlan: identity, calendar date, timetable,
 * race distance or qualifying parts, and folder path. The steps build on each other: the round
 * follows from the seed, the keys and the race day from the round, the local start from the race
 * day, and the epoch from the start. No random numbers are drawn here; the seed only selects the
 * round.
 */
#include "tools/sessiongen/SessionPlan.h"

#include "engine/core/DateTime.h"
#include "tools/sessiongen/Circuit.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {
namespace {

constexpr Millis Minute = 60'000;
constexpr int RoundsPerSeason = 20;

std::string FolderName(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

double DefaultMinutes(SessionKind kind) {
    return kind == SessionKind::Race ? 120.0 : 60.0;
}

// Takes the fewest laps that exceed the distance: 305 km on a 5,000 m circuit gives 61 + 1 = 62.
// With an explicit time limit the result may be lower: 60 minutes and a 90 s reference lap give
// 2,880 s / 92.7 s = 31 laps.
int DefaultLaps(const Options& options, const Circuit& circuit, double minutes) {
    const double distance = options.Kind == SessionKind::Sprint ? 100'000.0 : 305'000.0;
    const int byDistance = static_cast<int>(std::floor(distance / circuit.Length())) + 1;
    if (!options.Minutes) return byDistance;
    // Leave room for a safety car within the time limit.
    const double expectedLap = circuit.ReferenceLapTime() * 1.03;
    const int byTime = static_cast<int>(std::floor(minutes * 60.0 * 0.8 / expectedLap));
    return std::clamp(byTime, 2, byDistance);
}

} // namespace

SessionPlan MakePlan(const Options& options, const Circuit& circuit) {
    SessionPlan plan;
    plan.Kind = options.Kind;
    switch (options.Kind) {
    case SessionKind::Race:
        plan.Type = "Race", plan.Name = "Race";
        break;
    case SessionKind::Sprint:
        plan.Type = "Race", plan.Name = "Sprint";
        break;
    case SessionKind::Qualifying:
        plan.Type = "Qualifying", plan.Name = "Qualifying";
        break;
    case SessionKind::Practice:
        plan.Type = "Practice", plan.Name = "Practice 1", plan.Number = 1;
        break;
    }

    plan.Year = options.Year;
    plan.Round = 1 + static_cast<int>(options.Seed % RoundsPerSeason);
    // Each year owns a block of 20 keys, so rounds of neighbouring years cannot collide: round 6
    // of 2025 gets 1200 + 500 + 6 = 1706, and its race session 17065.
    plan.MeetingKey = 1200 + (options.Year % 100) * RoundsPerSeason + plan.Round;
    const int typeCode = options.Kind == SessionKind::Practice     ? 1
                         : options.Kind == SessionKind::Qualifying ? 3
                         : options.Kind == SessionKind::Sprint     ? 4
                                                                   : 5;
    plan.SessionKey = plan.MeetingKey * 10 + typeCode;
    plan.MeetingName = "Velmora Grand Prix";
    plan.OfficialName = "VELMORA GRAND PRIX " + std::to_string(options.Year);
    plan.Location = "Velmora";
    plan.MeetingCode = "VLM";
    plan.CountryKey = 77;
    plan.CountryCode = "MRV";
    plan.CountryName = "Marvania";
    plan.CircuitKey = circuit.Key;
    plan.CircuitShortName = circuit.ShortName;

    // The race is on the round's Sunday: the first Sunday of March plus a week per round.
    engine::DateTime raceDay(options.Year, 3, 1, engine::DateTimeKind::Utc);
    while (raceDay.DayOfWeek() != engine::DayOfWeek::Sunday)
        raceDay = raceDay.AddDays(1);
    // In 2025, 1 March is a Saturday, so round 1 races on 2 March and round 6 on 6 April.
    raceDay = raceDay.AddDays(7 * (plan.Round - 1));
    struct Slot {
        int Day, Hour, Minute;
    };
    const Slot slot = options.Kind == SessionKind::Practice     ? Slot{-2, 13, 30}
                      : options.Kind == SessionKind::Qualifying ? Slot{-1, 16, 0}
                      : options.Kind == SessionKind::Sprint     ? Slot{-1, 12, 0}
                                                                : Slot{0, 15, 0};
    plan.GmtOffset = 2 * 60 * Minute;
    // The date object is marked UTC but holds the circuit's wall clock, so LocalStart needs
    // GmtOffset subtracted before it is a real instant, as the epoch does below.
    plan.LocalStart =
        raceDay.AddDays(slot.Day).AddHours(slot.Hour).AddMinutes(slot.Minute).ToUnixTimeMilliseconds();

    const double minutes = options.Minutes.value_or(DefaultMinutes(options.Kind));
    plan.Scheduled = static_cast<Millis>(std::llround(minutes * Minute));
    plan.LocalEnd = plan.LocalStart + plan.Scheduled;
    // A 120-minute race gets 9.6 minutes before the start and 7.2 after the end. With the start at
    // 15:00 local time, the epoch is then 12:50:24 UTC.
    plan.PreSession = std::clamp<Millis>(plan.Scheduled * 8 / 100, 30'000, 10 * Minute);
    plan.PostSession = std::clamp<Millis>(plan.Scheduled * 6 / 100, 30'000, 8 * Minute);
    plan.Epoch = plan.LocalStart - plan.GmtOffset - plan.PreSession;

    if (IsRace(options.Kind)) plan.Laps = options.Laps.value_or(DefaultLaps(options, circuit, minutes));
    if (options.Kind == SessionKind::Qualifying) {
        // Three parts with breaks: 30 %, 12 %, 25 %, 13 %, 20 % of the whole.
        const Millis total = plan.Scheduled;
        // For a 60-minute session the parts run from minute 0 to 18, 25.2 to 40.2 and 48 to 60,
        // all shifted by PreSession because part starts count from the epoch.
        Millis at = plan.PreSession;
        const std::pair<int, int> shares[] = {{30, 12}, {25, 13}, {20, 0}};
        const int entries[] = {20, 15, 10};
        for (int part = 0; part < 3; ++part) {
            plan.Parts.push_back({at, total * shares[part].first / 100, entries[part]});
            at += total * (shares[part].first + shares[part].second) / 100;
        }
    }

    const std::string raceDate = FormatDate(raceDay.ToUnixTimeMilliseconds());
    // The parent folder carries the race date even for practice and qualifying, so the sessions of
    // one meeting share it; only the inner folder uses the session's own date.
    plan.Path = std::to_string(options.Year) + "/" + raceDate + "_" + FolderName(plan.MeetingName) + "/" +
                FormatDate(plan.LocalStart) + "_" + FolderName(plan.Name) + "/";
    return plan;
}

} // namespace SessionGen
