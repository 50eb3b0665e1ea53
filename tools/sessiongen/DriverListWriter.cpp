/*
 * Publishes the driver list keyed by racing number. Start sends a full entry for the cars and the
 * reserve; Update then sends changed rows and a single removal.
 */
#include "tools/sessiongen/DriverListWriter.h"

#include "tools/sessiongen/World.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

DriverListWriter::DriverListWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , list(AddTopic("DriverList")) {}

json::object DriverListWriter::Entry(const Driver& driver, int line) const {
    const auto& team = world.Field.Teams[driver.TeamIndex];
    return {{"RacingNumber", driver.RacingNumber},
            {"BroadcastName", driver.BroadcastName()},
            {"FullName", driver.FullName()},
            {"Tla", driver.Tla},
            {"Line", line},
            {"TeamName", team.Name},
            {"TeamColour", team.Colour},
            {"FirstName", driver.FirstName},
            {"LastName", driver.LastName},
            {"HeadshotUrl", ""}};
}

void DriverListWriter::Start(Millis at) {
    json::object state;
    for (const auto& car : world.Cars)
        state[car.Who->RacingNumber] = Entry(*car.Who, world.Position(car.Index));
    // The reserve is listed until the entry list is confirmed, then withdrawn.
    state[world.Field.Reserve.RacingNumber] = Entry(world.Field.Reserve, int(world.Cars.size()) + 1);
    list.Start(at, std::move(state));
}

void DriverListWriter::Update(Millis now) {
    // The flag makes the removal happen once. With a PreSession of 600,000 ms it falls in the
    // first update at or after 300,000.
    if (reserveListed && now >= world.Plan.PreSession / 2) {
        list.Erase({world.Field.Reserve.RacingNumber});
        reserveListed = false;
    }
    // Changed holds this step's marks; the simulation loop clears them after the writers have run.
    for (const auto& car : world.Cars)
        if (world.Changed[car.Index])
            list.Set({car.Who->RacingNumber, "Line"}, json::value(world.Position(car.Index)));
}

} // namespace SessionGen
