/*
 * Builds the JSON timing line of each car from world.Timing and keeps it in one topic page. Start
 * writes the complete state and sets the time of the first keyframe, so it has to come first.
 * Update then replaces the lines of cars marked as changed and, in qualifying, the fields about
 * the parts. Flush sends either a keyframe or what the base class writes. Lines differ by session
 * type: races add gaps, practice adds time differences, and qualifying adds results per part.
 */
#include "tools/sessiongen/TimingDataWriter.h"

#include "tools/sessiongen/World.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr Millis KeyframeInterval = 10 * 60'000;

// A missing time becomes an empty Value, while PreviousValue is left out altogether until there is
// one.
json::object Stat(const ShownTime& shown) {
    json::object out{{"Value", TimeOrEmpty(shown.Value)}};
    if (shown.Previous) out["PreviousValue"] = FormatLapTime(*shown.Previous);
    out["OverallFastest"] = shown.OverallFastest;
    out["PersonalFastest"] = shown.PersonalFastest;
    return out;
}

json::object Sector(const ShownSector& sector) {
    json::object out{{"Stopped", false}};
    // A sector is a shown time with segments, so the members of Stat are copied in beside its own.
    for (auto& member : Stat(sector))
        out[member.key()] = member.value();
    json::array segments;
    for (int status : sector.Segments)
        segments.push_back(json::object{{"Status", status}});
    out["Segments"] = std::move(segments);
    return out;
}

// Lap appears only together with a time, so a car without a best has just an empty Value.
json::object Best(const BestTime& best) {
    json::object out{{"Value", TimeOrEmpty(best.Value)}};
    if (best.Value) out["Lap"] = best.Lap;
    return out;
}

} // namespace

TimingDataWriter::TimingDataWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , page(AddTopic("TimingData")) {}

// Builds the whole line afresh each time, so a member left out here is also gone from the state
// that Update sets.
json::object TimingDataWriter::Line(int car) const {
    const auto& timing = world.Timing[car];
    const auto& number = world.Cars[car].Who->RacingNumber;
    json::object line;
    if (world.Plan.IsRace()) AddRaceMembers(line, timing);
    if (world.Plan.Type == "Practice") {
        line["TimeDiffToFastest"] = timing.DiffToFastest;
        line["TimeDiffToPositionAhead"] = timing.DiffToAhead;
    }
    line["Line"] = timing.Position;
    line["Position"] = std::to_string(timing.Position);
    line["ShowPosition"] = timing.ShowPosition;
    line["RacingNumber"] = number;
    line["Retired"] = timing.Retired;
    line["InPit"] = timing.InPit;
    line["PitOut"] = timing.PitOut;
    line["Stopped"] = timing.Stopped;
    if (world.Plan.IsQualifying()) AddQualifyingMembers(line, timing);
    // Absent until the car has a lap count, which differs from a count of zero.
    if (timing.NumberOfLaps) line["NumberOfLaps"] = *timing.NumberOfLaps;
    line["NumberOfPitStops"] = timing.NumberOfPitStops;
    json::array sectors;
    for (const auto& sector : timing.Sectors)
        sectors.push_back(Sector(sector));
    line["Sectors"] = std::move(sectors);
    json::object speeds;
    for (size_t trap = 0; trap < TrapNames.size(); ++trap) {
        const auto& speed = timing.Speeds[trap];
        // A trap without a reading gives an empty string, not 0.
        speeds[TrapNames[trap]] = {{"Value", speed.Value ? std::to_string(*speed.Value) : std::string()},
                                   {"OverallFastest", speed.OverallFastest},
                                   {"PersonalFastest", speed.PersonalFastest}};
    }
    line["Speeds"] = std::move(speeds);
    line["BestLapTime"] = Best(timing.BestLap);
    line["LastLapTime"] = Stat(timing.LastLap);
    return line;
}

void TimingDataWriter::AddRaceMembers(json::object& line, const CarTiming& timing) const {
    line["GapToLeader"] = timing.GapToLeader;
    // A retired car's interval is withdrawn; the delta lists it under "_deleted".
    if (timing.KeepsInterval)
        line["IntervalToPositionAhead"] = {{"Value", timing.Interval}, {"Catching", timing.Catching}};
}

void TimingDataWriter::AddQualifyingMembers(json::object& line, const CarTiming& timing) const {
    json::array stats, bests;
    // Both arrays get an entry for each part, even one not yet run, so that entry 0 belongs to
    // part 1 throughout.
    for (size_t part = 0; part < timing.PartBest.size(); ++part) {
        stats.push_back(json::object{{"TimeDiffToFastest", timing.PartDiffToFastest[part]},
                                     {"TimeDifftoPositionAhead", timing.PartDiffToAhead[part]}});
        bests.push_back(Best(timing.PartBest[part]));
    }
    line["KnockedOut"] = timing.KnockedOut;
    line["Cutoff"] = timing.Cutoff;
    line["Stats"] = std::move(stats);
    line["BestLapTimes"] = std::move(bests);
}

// The time to beat is that of the last car that would go through. Parts count from 1 but the list
// from 0, so parts[part] is the next part: if it takes 15 cars, the best of Order[14] in the
// current part is used. Before the first part and in the last one there is no cut, and the text is
// empty.
std::string TimingDataWriter::CutOffTime() const {
    const int part = world.Session.Part;
    const auto& parts = world.Plan.Parts;
    if (part < 1 || part >= int(parts.size())) return {};
    const int cut = parts[part].Entries;
    return TimeOrEmpty(world.Timing[world.Order[cut - 1]].PartBest[part - 1].Value);
}

void TimingDataWriter::Start(Millis at) {
    json::object lines;
    for (const auto& car : world.Cars)
        lines[car.Who->RacingNumber] = Line(car.Index);
    json::object state{{"Lines", std::move(lines)}};
    if (world.Plan.IsQualifying()) {
        // Sets up the qualifying fields that Update later replaces; part 0 stands for no part
        // begun.
        state["NoEntries"] = {0, 0, 0};
        state["SessionPart"] = 0;
        state["CutOffTime"] = "";
        state["CutOffPercentage"] = "";
    }
    state["Withheld"] = false;
    page.Start(at, std::move(state));
    nextKeyframe = at + KeyframeInterval;
}

void TimingDataWriter::Update(Millis) {
    // Unchanged cars are skipped, so a change to world.Timing reaches the page only if the car was
    // marked.
    for (const auto& car : world.Cars)
        if (world.Changed[car.Index]) page.Set({"Lines", car.Who->RacingNumber}, Line(car.Index));
    if (!world.Plan.IsQualifying()) return;
    const int part = world.Session.Part;
    if (part > 0) {
        json::array entries;
        // Parts still to come show 0: with 20, 15 and 10 entries, part 2 gives 20, 15, 0. Parts is
        // read only for those already begun.
        for (int p = 0; p < 3; ++p)
            entries.push_back(p < part ? world.Plan.Parts[p].Entries : 0);
        page.Set({"NoEntries"}, std::move(entries));
    }
    page.Set({"SessionPart"}, json::value(part));
    page.Set({"CutOffTime"}, json::value(CutOffTime()));
}

void TimingDataWriter::Flush(Millis now) {
    // A keyframe takes the place of the usual flush in this step.
    if (now >= nextKeyframe) {
        page.Keyframe(now);
        // Counts on from the planned time, not from now, so late steps do not add up: after a
        // start at 0, a keyframe written at 600,200 is still followed by one due at 1,200,000.
        nextKeyframe += KeyframeInterval;
        return;
    }
    TopicWriter::Flush(now);
}

} // namespace SessionGen
