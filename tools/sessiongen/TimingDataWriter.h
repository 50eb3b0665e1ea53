// The "TimingData" topic: one timing row per car, shaped by the session type (race gaps and intervals,
// qualifying parts and knock-outs, practice differences), plus the page's own values.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

struct CarTiming;

class TimingDataWriter final : public TopicWriter {
public:
    TimingDataWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;
    void Flush(Millis now) override;

private:
    [[nodiscard]] boost::json::object Line(int car) const;
    void AddRaceMembers(boost::json::object& line, const CarTiming& timing) const;
    void AddQualifyingMembers(boost::json::object& line, const CarTiming& timing) const;
    [[nodiscard]] std::string CutOffTime() const;

    TopicStream& page;
    Millis nextKeyframe = 0;
};

} // namespace SessionGen
