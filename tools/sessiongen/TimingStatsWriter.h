// "TimingStats" (session bests with their ranks) and "TimingAppData" (grid places and tyre stints).
#pragma once

#include "tools/sessiongen/TopicWriter.h"

#include <optional>

namespace SessionGen {

class TimingStatsWriter final : public TopicWriter {
public:
    TimingStatsWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;
    void Flush(Millis now) override;

private:
    [[nodiscard]] boost::json::object StatsLine(int car) const;
    [[nodiscard]] boost::json::object AppLine(int car) const;
    template <class Value, class Better>
    [[nodiscard]] std::optional<int> Rank(int car, Value (*read)(const World&, int), Better better) const;

    TopicStream& stats;
    TopicStream& app;
    Millis nextKeyframe = 0;
};

} // namespace SessionGen
