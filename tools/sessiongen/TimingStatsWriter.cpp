/*
 * Builds one line per car for two topics: the session bests with the car's rank in each, and the
 * grid place with the tyre stints. Start writes both states in full; after that Update hands
 * rebuilt lines to the streams and Flush turns them into deltas. The values come from the shared
 * world, so a step's timing, stints and change marks must be in place before Update runs.
 */
#include "tools/sessiongen/TimingStatsWriter.h"

#include "tools/sessiongen/World.h"

#include <boost/json.hpp>
#include <functional>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr Millis KeyframeInterval = 10 * 60'000;

std::optional<Millis> BestLapOf(const World& w, int car) {
    return w.Timing[car].BestLap.Value;
}
template <int Sector> std::optional<Millis> BestSectorOf(const World& w, int car) {
    return w.Timing[car].BestSectors[Sector];
}
template <int Trap> std::optional<int> BestSpeedOf(const World& w, int car) {
    return w.Timing[car].BestSpeeds[Trap];
}

using SectorReader = std::optional<Millis> (*)(const World&, int);
using SpeedReader = std::optional<int> (*)(const World&, int);
// Sector and trap are template arguments, so these tables turn a loop index into a reader of the
// plain function type that Rank takes.
constexpr SectorReader SectorReaders[] = {BestSectorOf<0>, BestSectorOf<1>, BestSectorOf<2>};
constexpr SpeedReader SpeedReaders[] = {BestSpeedOf<0>, BestSpeedOf<1>, BestSpeedOf<2>, BestSpeedOf<3>};

} // namespace

TimingStatsWriter::TimingStatsWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , stats(AddTopic("TimingStats"))
    , app(AddTopic("TimingAppData")) {}

// The rank is one plus the number of cars ahead; a car without a value gets none and is not
// counted. Equal values go by car index, which keeps ranks distinct: if cars 2 and 5 share the
// fastest 80,000, car 2 is first and car 5 second.
template <class Value, class Better>
std::optional<int> TimingStatsWriter::Rank(int car, Value (*read)(const World&, int), Better better) const {
    const auto mine = read(world, car);
    if (!mine) return std::nullopt;
    int rank = 1;
    for (const auto& other : world.Cars) {
        const auto theirs = read(world, other.Index);
        if (other.Index != car && theirs &&
            (better(*theirs, *mine) || (*theirs == *mine && other.Index < car)))
            ++rank;
    }
    return rank;
}

json::object TimingStatsWriter::StatsLine(int car) const {
    const auto& timing = world.Timing[car];
    json::object lap{{"Value", TimeOrEmpty(timing.BestLap.Value)}};
    // Without a best lap the value is empty and both Position and Lap are left out.
    if (auto rank = Rank(car, BestLapOf, std::less<>()))
        lap["Position"] = *rank, lap["Lap"] = timing.BestLap.Lap;
    json::array sectors;
    for (int s = 0; s < 3; ++s) {
        json::object entry{{"Value", TimeOrEmpty(timing.BestSectors[s])}};
        if (auto rank = Rank(car, SectorReaders[s], std::less<>())) entry["Position"] = *rank;
        sectors.push_back(std::move(entry));
    }
    json::object speeds;
    for (int t = 0; t < 4; ++t) {
        const auto& best = timing.BestSpeeds[t];
        json::object entry{{"Value", best ? std::to_string(*best) : std::string()}};
        if (auto rank = Rank(car, SpeedReaders[t], std::greater<>())) entry["Position"] = *rank;
        speeds[TrapNames[t]] = std::move(entry);
    }
    return {{"Line", timing.Position},
            {"RacingNumber", world.Cars[car].Who->RacingNumber},
            {"PersonalBestLapTime", std::move(lap)},
            {"BestSectors", std::move(sectors)},
            {"BestSpeeds", std::move(speeds)}};
}

json::object TimingStatsWriter::AppLine(int car) const {
    const auto& c = world.Cars[car];
    const auto& timing = world.Timing[car];
    json::array stints;
    for (const auto& stint : c.Stints) {
        // The first test matters because two empty optionals compare equal: a stint with no timed
        // lap would otherwise match a car with no best lap. Laps already on the set count in the
        // total, so 3 at the start and 12 driven give 15.
        json::object s{{"LapFlags", stint.BestLap && stint.BestLap == timing.BestLap.Value ? 1 : 0},
                       {"Compound", CompoundName(stint.Tyre)},
                       {"New", stint.New ? "true" : "false"},
                       {"TyresNotChanged", "0"},
                       {"TotalLaps", stint.StartLaps + stint.Laps},
                       {"StartLaps", stint.StartLaps}};
        if (stint.BestLap) s["LapTime"] = FormatLapTime(*stint.BestLap), s["LapNumber"] = stint.BestLapNumber;
        stints.push_back(std::move(s));
    }
    return {{"RacingNumber", c.Who->RacingNumber},
            {"Line", timing.Position},
            {"GridPos", timing.GridPos},
            {"Stints", std::move(stints)}};
}

void TimingStatsWriter::Start(Millis at) {
    json::object statLines, appLines;
    for (const auto& car : world.Cars) {
        statLines[car.Who->RacingNumber] = StatsLine(car.Index);
        appLines[car.Who->RacingNumber] = AppLine(car.Index);
    }
    stats.Start(at, json::object{{"Withheld", false}, {"Lines", std::move(statLines)}});
    app.Start(at, json::object{{"Lines", std::move(appLines)}});
    nextKeyframe = at + KeyframeInterval;
}

void TimingStatsWriter::Update(Millis) {
    for (const auto& car : world.Cars) {
        // A car's ranks can move when another car improves, so a rank change rebuilds all the
        // stats lines. The app line holds the car's own data and needs just its own mark.
        if (world.Changed[car.Index] || world.RanksChanged)
            stats.Set({"Lines", car.Who->RacingNumber}, StatsLine(car.Index));
        if (world.Changed[car.Index]) app.Set({"Lines", car.Who->RacingNumber}, AppLine(car.Index));
    }
}

void TimingStatsWriter::Flush(Millis now) {
    if (now >= nextKeyframe) {
        stats.Keyframe(now);
        // Stepping from the due time, not from now, keeps late steps from shifting the later
        // keyframes. The base flush below still has to run, as it writes the app topic's delta.
        nextKeyframe += KeyframeInterval;
    }
    TopicWriter::Flush(now);
}

} // namespace SessionGen
