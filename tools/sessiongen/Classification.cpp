/*
 * Ranks the cars and writes positions, gaps and flags into the shared timing rows. A race is
 * ordered by progress round the track and timed at sector ends, while other sessions are ordered
 * by best lap. Update picks the path, and in a race it orders before it measures, since gaps look
 * up the car ahead by its new position. Values go through Assign, which marks a car as changed
 * only if something differs. Retirements and knock-outs are remembered between calls.
 */
#include "tools/sessiongen/Classification.h"

#include "tools/sessiongen/World.h"

#include <algorithm>

namespace SessionGen {
namespace {

// A car without a time sorts behind any car with one. Two cars without times count as equal, so a
// stable sort leaves them in their previous order.
bool Faster(const std::optional<Millis>& a, const std::optional<Millis>& b) {
    if (a && b) return *a < *b;
    return a.has_value() && !b.has_value();
}

template <class T> void Assign(T& field, const T& value, World& world, int car) {
    if (field == value) return;
    field = value;
    world.MarkChanged(car);
}

} // namespace

Classification::Classification(World& world_, const Timekeeper& timekeeper_)
    : world(world_)
    , timekeeper(timekeeper_)
    , lastInterval(world_.Cars.size(), 0) {}

void Classification::SetGrid(const std::vector<int>& grid) {
    ApplyOrder(grid);
    for (size_t i = 0; i < grid.size(); ++i)
        world.Timing[grid[i]].GridPos = std::to_string(i + 1);
}

void Classification::Update(const std::vector<Crossing>& crossings) {
    // Each retirement is appended once, and its place in the list later serves as its rank. From
    // the first one on, the race order is recomputed on every update, even without crossings.
    if (world.Plan.IsRace()) {
        for (const auto& car : world.Cars)
            if (car.State == Activity::Retired &&
                std::find(retiredOrder.begin(), retiredOrder.end(), car.Index) == retiredOrder.end())
                retiredOrder.push_back(car.Index);
        if (!crossings.empty() || !retiredOrder.empty()) RaceOrder();
        RaceGaps(crossings);
    } else if (!crossings.empty() || world.PageChanged) {
        BestLapOrder();
    }
}

void Classification::RaceOrder() {
    std::vector<int> order = world.Order;
    auto retiredRank = [&](int car) {
        const auto it = std::find(retiredOrder.begin(), retiredOrder.end(), car);
        return it == retiredOrder.end() ? -1 : int(it - retiredOrder.begin());
    };
    // Turns the old order into a lookup from car to place, for breaking the last ties.
    std::vector<int> position(world.Cars.size());
    for (size_t i = 0; i < order.size(); ++i)
        position[order[i]] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Running cars come before retired ones, and a later retirement ranks above an earlier
        // one. Among running cars more progress wins, then the earlier time at the last point
        // passed, then the old place.
        const int ra = retiredRank(a), rb = retiredRank(b);
        if ((ra < 0) != (rb < 0)) return ra < 0;
        if (ra >= 0) return ra > rb;
        if (timekeeper.Progress(a) != timekeeper.Progress(b))
            return timekeeper.Progress(a) > timekeeper.Progress(b);
        if (timekeeper.LastPass(a) != timekeeper.LastPass(b))
            return timekeeper.LastPass(a) < timekeeper.LastPass(b);
        return position[a] < position[b];
    });
    ApplyOrder(order);
}

std::string Classification::GapText(int car, int other, int lap, int sector) const {
    const auto mine = timekeeper.PassTime(car, lap, sector);
    if (!mine) return {};
    int lapsDown = 0;
    // Counts how many laps further on the other car had already passed this same sector end. If it
    // was there on lap 11 by the time this car arrives on lap 10, but not yet on lap 12, the text
    // is "1L". An empty result means that a needed time is missing.
    while (true) {
        const auto theirs = timekeeper.PassTime(other, lap + lapsDown + 1, sector);
        if (!theirs || *theirs > *mine) break;
        ++lapsDown;
    }
    if (lapsDown > 0) return std::to_string(lapsDown) + "L";
    const auto theirs = timekeeper.PassTime(other, lap, sector);
    if (!theirs) return {};
    return FormatGap(*mine - *theirs);
}

void Classification::RaceGaps(const std::vector<Crossing>& crossings) {
    const auto& track = world.Track;
    for (const auto& c : crossings) {
        if (c.Kind != MarkerKind::SegmentEnd || c.Distance <= 0) continue;
        const int sector = track.SectorOfSegment(c.Index);
        // Only the last mini-sector of a sector has a comparable pass time, so other crossings are
        // dropped.
        if (c.Index != track.FirstSegmentOfSector(sector) + Circuit::SegmentsPerSector[sector] - 1) continue;
        const auto& car = world.Cars[c.Car];
        if (car.State == Activity::Retired) continue;
        // At the finish line LapsCompleted already includes the lap just ended. With 5 completed,
        // the line belongs to lap index 4, and the next sector 1 crossing to index 5.
        const int lap = car.LapsCompleted - (sector == Circuit::SectorCount - 1 ? 1 : 0);
        if (!timekeeper.PassTime(c.Car, lap, sector) || timekeeper.PassTime(c.Car, lap, sector) != c.Time)
            continue;
        auto& timing = world.Timing[c.Car];
        const int position = timing.Position;
        if (position == 1) {
            const std::string leader = "LAP " + std::to_string(std::max(1, world.Session.CurrentLap));
            Assign(timing.GapToLeader, leader, world, c.Car);
            Assign(timing.Interval, leader, world, c.Car);
            Assign(timing.Catching, false, world, c.Car);
            continue;
        }
        const int leader = world.Order[0];
        // Positions count from 1 and Order from 0, so the car ahead is at position - 2. The leader
        // has left the loop by now.
        const int ahead = world.Order[position - 2];
        const auto gap = GapText(c.Car, leader, lap, sector);
        const auto interval = GapText(c.Car, ahead, lap, sector);
        if (!gap.empty()) Assign(timing.GapToLeader, gap, world, c.Car);
        if (interval.empty()) continue;
        Assign(timing.Interval, interval, world, c.Car);
        if (interval.back() == 'L') {
            Assign(timing.Catching, false, world, c.Car);
            continue;
        }
        // Both times exist here: the interval is neither empty nor in laps, so GapText has found
        // them.
        const auto mine = timekeeper.PassTime(c.Car, lap, sector);
        const auto theirs = timekeeper.PassTime(ahead, lap, sector);
        const Millis now = *mine - *theirs;
        // Catching needs an earlier interval to compare with, where 0 means none yet. 2800 ms
        // after 2950 sets it; 2800 after 2700 does not, nor does any gap of three seconds or more.
        Assign(timing.Catching, lastInterval[c.Car] > 0 && now < lastInterval[c.Car] && now < 3000, world,
               c.Car);
        lastInterval[c.Car] = now;
    }
}

void Classification::BestLapOrder() {
    const int part = world.Session.Part;
    const bool qualifying = world.Plan.IsQualifying();
    auto best = [&](int car) {
        return qualifying ? world.Timing[car].PartBest[std::max(part, 1) - 1].Value
                          : world.Timing[car].BestLap.Value;
    };
    // Knocked-out cars sit at the tail of the order and are left out of the sort, so a later part
    // cannot move them.
    const int running = int(world.Order.size()) - knockedOutCount;
    std::vector<int> order = world.Order;
    std::stable_sort(order.begin(), order.begin() + running,
                     [&](int a, int b) { return Faster(best(a), best(b)); });
    ApplyOrder(order);

    const auto fastest = best(order[0]);
    for (int i = 0; i < running; ++i) {
        const int car = order[i];
        const auto mine = best(car);
        std::string toFastest, toAhead;
        // The first car and cars without a time get empty texts, which also clears old ones.
        if (i > 0 && mine && fastest) toFastest = FormatGap(*mine - *fastest);
        if (i > 0 && mine && best(order[i - 1])) toAhead = FormatGap(*mine - *best(order[i - 1]));
        auto& timing = world.Timing[car];
        if (qualifying && part > 0) {
            Assign(timing.PartDiffToFastest[part - 1], toFastest, world, car);
            Assign(timing.PartDiffToAhead[part - 1], toAhead, world, car);
            // Since part counts from 1, Parts[part] is the following part. If it takes 15 cars,
            // the flag goes to the 15th, the last to go through. In the final part no car gets it.
            const int next = part < int(world.Plan.Parts.size()) ? world.Plan.Parts[part].Entries : 0;
            Assign(timing.Cutoff, next > 0 && i + 1 == next, world, car);
        } else if (!qualifying) {
            Assign(timing.DiffToFastest, toFastest, world, car);
            Assign(timing.DiffToAhead, toAhead, world, car);
        }
    }
}

// Keeps the first entries cars of the current order, so that order must be settled before the
// call. Setting PageChanged lets Update rank the remaining cars without waiting for a crossing.
void Classification::KnockOut(int entries) {
    for (int i = entries; i < int(world.Order.size()); ++i) {
        auto& timing = world.Timing[world.Order[i]];
        Assign(timing.KnockedOut, true, world, world.Order[i]);
        Assign(timing.Cutoff, false, world, world.Order[i]);
    }
    knockedOutCount = int(world.Order.size()) - entries;
    world.PageChanged = true;
}

void Classification::ApplyOrder(const std::vector<int>& order) {
    world.Order = order;
    // Order and Position must always agree, so both are written here, and only cars that moved are
    // marked.
    for (size_t i = 0; i < order.size(); ++i)
        Assign(world.Timing[order[i]].Position, int(i) + 1, world, order[i]);
}

} // namespace SessionGen
