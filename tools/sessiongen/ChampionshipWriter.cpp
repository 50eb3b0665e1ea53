/*
 * Simulates the earlier rounds of a season to give drivers and teams a starting points table, then
 * projects that table forward from the current running order. The constructor fills the current
 * points and positions once. After that, Predict recomputes the predicted half from them and
 * Render turns both halves into JSON. Start publishes the first picture, and Update publishes
 * again only when the leader's lap or the finish allows it. Both tables are indexed like the
 * world's cars and teams, so car.Index and car.Team address them directly.
 */
#include "tools/sessiongen/ChampionshipWriter.h"

#include "tools/sessiongen/World.h"

#include <algorithm>
#include <boost/json.hpp>
#include <numeric>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr int RacePoints[] = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
constexpr int SprintPoints[] = {8, 7, 6, 5, 4, 3, 2, 1};

} // namespace

ChampionshipWriter::ChampionshipWriter(World& world_, const std::filesystem::path& folder_, Random random)
    : TopicWriter(world_, folder_)
    , topic(AddTopic("ChampionshipPrediction"))
    , drivers(world_.Cars.size())
    , teams(world_.Field.Teams.size()) {
    // Earlier rounds of the season: finishing orders drawn from the cars' pace.
    for (int round = 1; round < world.Plan.Round; ++round) {
        // Here order holds car indexes by finishing place and result holds a score per car, where
        // lower is better. A 6% chance adds 1.0 to the score and drops that car back. In round 1
        // the loop does not run, so every total stays at zero.
        std::vector<int> order(world.Cars.size());
        std::iota(order.begin(), order.end(), 0);
        std::vector<double> result(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            result[i] = world.Cars[i].Pace * random.Normal(1.0, 0.006) + (random.Chance(0.06) ? 1.0 : 0.0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return result[a] < result[b]; });
        // Reads the first ten entries of order, so the field needs at least ten cars.
        for (size_t p = 0; p < std::size(RacePoints); ++p)
            drivers[order[p]].CurrentPoints += RacePoints[p];
    }
    // Team totals are summed from finished driver totals, so this has to follow the loop over the
    // rounds.
    for (const auto& car : world.Cars)
        teams[car.Team].CurrentPoints += drivers[car.Index].CurrentPoints;
    Place(drivers, &Standing::CurrentPoints, &Standing::CurrentPosition);
    Place(teams, &Standing::CurrentPoints, &Standing::CurrentPosition);
}

void ChampionshipWriter::Place(std::vector<Standing>& table, int Standing::*points, int Standing::*position) {
    // Most points first; ties keep the order of the standings before this race.
    std::vector<int> order(table.size());
    // Two stable sorts build a two-key order: the secondary key goes first, and the second sort
    // leaves its ties alone. While CurrentPosition is still zero everywhere, ties fall back to
    // table index.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table[a].CurrentPosition < table[b].CurrentPosition; });
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table[a].*points > table[b].*points; });
    for (size_t i = 0; i < order.size(); ++i)
        table[order[i]].*position = int(i) + 1;
}

// Position counts from 1. In a sprint, eighth scores 1 and ninth 0; otherwise tenth scores 1 and
// eleventh 0.
int ChampionshipWriter::PointsFor(int position) const {
    if (world.Plan.Kind == SessionKind::Sprint)
        return position <= int(std::size(SprintPoints)) ? SprintPoints[position - 1] : 0;
    return position <= int(std::size(RacePoints)) ? RacePoints[position - 1] : 0;
}

void ChampionshipWriter::Predict() {
    // Team predictions accumulate over their cars, so they must restart from the current points on
    // each call. A team on 40 with cars first and third in a full race gets 40 + 25 + 15 = 80.
    for (auto& team : teams)
        team.PredictedPoints = team.CurrentPoints;
    for (const auto& car : world.Cars) {
        const bool scores = world.SessionRunning() || world.Session.Chequered;
        const int gained =
            scores && !world.Timing[car.Index].Retired ? PointsFor(world.Position(car.Index)) : 0;
        drivers[car.Index].PredictedPoints = drivers[car.Index].CurrentPoints + gained;
        teams[car.Team].PredictedPoints += gained;
    }
    Place(drivers, &Standing::PredictedPoints, &Standing::PredictedPosition);
    Place(teams, &Standing::PredictedPoints, &Standing::PredictedPosition);
}

json::object ChampionshipWriter::Entry(const char* key, const std::string& name, const Standing& standing) {
    return {{key, name},
            {"CurrentPosition", standing.CurrentPosition},
            {"PredictedPosition", standing.PredictedPosition},
            {"CurrentPoints", standing.CurrentPoints},
            {"PredictedPoints", standing.PredictedPoints}};
}

json::object ChampionshipWriter::Render() const {
    json::object driverTable, teamTable;
    for (const auto& car : world.Cars)
        driverTable[car.Who->RacingNumber] = Entry("RacingNumber", car.Who->RacingNumber, drivers[car.Index]);
    for (size_t t = 0; t < teams.size(); ++t)
        teamTable[world.Field.Teams[t].Name] = Entry("TeamName", world.Field.Teams[t].Name, teams[t]);
    return {{"Drivers", std::move(driverTable)}, {"Teams", std::move(teamTable)}};
}

void ChampionshipWriter::Start(Millis at) {
    Predict();
    topic.Start(at, Render());
    lastOrder = world.Order;
}

void ChampionshipWriter::Update(Millis) {
    // Predictions move with the order at the line, not at every overtake.
    const bool leaderLap = std::any_of(world.Laps.begin(), world.Laps.end(),
                                       [&](const LapEvent& lap) { return world.Position(lap.Car) == 1; });
    // The tick on which the session finishes passes both checks, so the final prediction goes out
    // even with an unchanged order and no lap by the leader.
    if (!leaderLap && world.Session.FinishedAt != world.Now) return;
    if (world.Order == lastOrder && world.Session.FinishedAt != world.Now) return;
    lastOrder = world.Order;
    Predict();
    topic.Set({}, Render());
}

} // namespace SessionGen
