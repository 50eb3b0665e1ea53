// "ChampionshipPrediction" (races): the standings before the race and as they would be with the running
// order of the moment, for drivers and teams.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TopicWriter.h"

#include <vector>

namespace SessionGen {

class ChampionshipWriter final : public TopicWriter {
public:
    ChampionshipWriter(World& world, const std::filesystem::path& folder, Random random);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    struct Standing {
        int CurrentPoints = 0, PredictedPoints = 0;
        int CurrentPosition = 0, PredictedPosition = 0;
    };

    static void Place(std::vector<Standing>& table, int Standing::*points, int Standing::*position);
    static boost::json::object Entry(const char* key, const std::string& name, const Standing& standing);
    void Predict();
    [[nodiscard]] boost::json::object Render() const;
    [[nodiscard]] int PointsFor(int position) const;

    TopicStream& topic;
    std::vector<Standing> drivers;
    std::vector<Standing> teams;
    std::vector<int> lastOrder;
};

} // namespace SessionGen
