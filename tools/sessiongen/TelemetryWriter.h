// "Position.z" and "CarData.z": every car sampled each step, several samples batched into one compressed
// frame as the live feed sends them.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TopicWriter.h"

#include <boost/json/array.hpp>

namespace SessionGen {

struct Car;

class TelemetryWriter final : public TopicWriter {
public:
    static constexpr int SamplesPerFrame = 4;

    TelemetryWriter(World& world, const std::filesystem::path& folder, Random random);

    void Start(Millis at) override;
    void Update(Millis now) override;
    void Flush(Millis now) override;
    void Finish() override;

private:
    void Write(Millis at);
    void Sample(Millis now);
    [[nodiscard]] boost::json::object PositionOf(const Car& car);
    [[nodiscard]] boost::json::object ChannelsOf(const Car& car);

    CompressedStream& positions;
    CompressedStream& carData;
    Random random;
    boost::json::array positionBlocks;
    boost::json::array carEntries;
    std::vector<double> lastSpeed;
    Millis lastSample = 0;
};

} // namespace SessionGen
