// The "DriverList" topic: every driver with team and colour, and the row each one is shown on.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

struct Driver;

class DriverListWriter final : public TopicWriter {
public:
    DriverListWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    [[nodiscard]] boost::json::object Entry(const Driver& driver, int line) const;

    TopicStream& list;
    bool reserveListed = true;
};

} // namespace SessionGen
