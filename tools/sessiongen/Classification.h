// The running order and the gaps shown beside it: by timing points passed in a race, by best lap in
// practice and qualifying (where knocked-out cars keep the places they were knocked out in).
#pragma once

#include "tools/sessiongen/Timekeeper.h"

#include <vector>

namespace SessionGen {

struct World;

class Classification {
public:
    Classification(World& world, const Timekeeper& timekeeper);

    void SetGrid(const std::vector<int>& grid); // the starting order of a race
    void Update(const std::vector<Crossing>& crossings);
    void KnockOut(int entries); // qualifying: every car below `entries` is out

private:
    void RaceOrder();
    void RaceGaps(const std::vector<Crossing>& crossings);
    void BestLapOrder();
    void ApplyOrder(const std::vector<int>& order);
    [[nodiscard]] std::string GapText(int car, int other, int lap, int sector) const;

    World& world;
    const Timekeeper& timekeeper;
    std::vector<int> retiredOrder;
    std::vector<Millis> lastInterval;
    int knockedOutCount = 0; // cars fixed at the bottom of a qualifying page
};

} // namespace SessionGen
