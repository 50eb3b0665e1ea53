// The "RaceControlMessages" topic: every message of the session, new ones appended by index.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

class RaceControlWriter final : public TopicWriter {
public:
    RaceControlWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    TopicStream& messages;
    size_t written = 0;
};

} // namespace SessionGen
