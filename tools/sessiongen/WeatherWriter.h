// The "WeatherData" topic: the minute's readings as texts.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

class WeatherWriter final : public TopicWriter {
public:
    WeatherWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    [[nodiscard]] boost::json::object Render() const;

    TopicStream& weather;
};

} // namespace SessionGen
