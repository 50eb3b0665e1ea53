/*
 * Turns the session's message list into JSON: Start publishes the whole list so far, and Update
 * then adds what was appended since. The count in written links the two, so messages must only be
 * appended, not removed or reordered.
 */
#include "tools/sessiongen/RaceControlWriter.h"

#include "tools/sessiongen/World.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

namespace {

// Optional fields are left out when unset or empty; Utc, Category and Message are present in every
// entry.
json::object Render(const World& world, const RaceControlMessage& m) {
    json::object out{{"Utc", FormatUtc(world.Utc(m.Time))}};
    if (m.Lap) out["Lap"] = *m.Lap;
    out["Category"] = m.Category;
    if (!m.Flag.empty()) out["Flag"] = m.Flag;
    if (!m.Scope.empty()) out["Scope"] = m.Scope;
    if (m.Sector) out["Sector"] = *m.Sector;
    if (!m.RacingNumber.empty()) out["RacingNumber"] = m.RacingNumber;
    if (!m.Status.empty()) out["Status"] = m.Status;
    if (!m.Mode.empty()) out["Mode"] = m.Mode;
    out["Message"] = m.Message;
    return out;
}

} // namespace

RaceControlWriter::RaceControlWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , messages(AddTopic("RaceControlMessages")) {}

void RaceControlWriter::Start(Millis at) {
    json::array list;
    for (const auto& m : world.Session.Messages)
        list.push_back(Render(world, m));
    written = world.Session.Messages.size();
    messages.Start(at, json::object{{"Messages", std::move(list)}});
}

void RaceControlWriter::Update(Millis) {
    const auto& all = world.Session.Messages;
    // The list position becomes the key as text, so the message at index 12 is set under "12".
    for (; written < all.size(); ++written)
        messages.Set({"Messages", std::to_string(written)}, Render(world, all[written]));
}

} // namespace SessionGen
