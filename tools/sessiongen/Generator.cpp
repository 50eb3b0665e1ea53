/*
 * Sets up one session from the options and the seed, then advances it in fixed steps while topic
 * writers record it. The World is the state the parts share. Within a step, motion yields marker
 * crossings, the timekeeper and then the classification take them, and the writers run last, so
 * they see the finished step. When the loop ends, the writers are finished, the layout writes its
 * status files and index, and the sizes go into the summary.
 */
#include "tools/sessiongen/Generator.h"

#include "tools/sessiongen/ArchiveLayout.h"
#include "tools/sessiongen/ChampionshipWriter.h"
#include "tools/sessiongen/CircuitExport.h"
#include "tools/sessiongen/Classification.h"
#include "tools/sessiongen/DriverListWriter.h"
#include "tools/sessiongen/MediaWriter.h"
#include "tools/sessiongen/Motion.h"
#include "tools/sessiongen/RaceControlWriter.h"
#include "tools/sessiongen/RaceDirector.h"
#include "tools/sessiongen/SessionFlow.h"
#include "tools/sessiongen/SessionWriter.h"
#include "tools/sessiongen/Strategy.h"
#include "tools/sessiongen/TelemetryWriter.h"
#include "tools/sessiongen/Timekeeper.h"
#include "tools/sessiongen/TimingDataWriter.h"
#include "tools/sessiongen/TimingStatsWriter.h"
#include "tools/sessiongen/WeatherWriter.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace SessionGen {
namespace {

constexpr Millis Step = 250; // simulation step; car data and positions are sampled at each

// Car and driver pace: teams in an order drawn from the seed, team mates close to each other.
void AssignPace(World& world, Random random) {
    std::vector<int> teams(world.Field.Teams.size());
    std::iota(teams.begin(), teams.end(), 0);
    // Shuffles by swapping each place, from the last down, with a random one at or before it.
    for (size_t i = teams.size(); i > 1; --i)
        std::swap(teams[i - 1], teams[random.Int(0, int(i) - 1)]);
    std::vector<double> teamPace(teams.size());
    // The third team drawn gets 0.0044, so its cars start from a Pace of 1.0144 before their own
    // random part. That part has a spread of 0.0015 against 0.0022 between ranks, so neighbouring
    // teams can overlap.
    for (size_t rank = 0; rank < teams.size(); ++rank)
        teamPace[teams[rank]] = 0.0022 * double(rank);
    for (auto& car : world.Cars)
        car.Pace = 1.01 + teamPace[car.Team] + random.Normal(0, 0.0015);
}

std::vector<std::unique_ptr<TopicWriter>> MakeWriters(World& world, const std::filesystem::path& folder,
                                                      Random random) {
    // Topic files in the order of the session type's topic list.
    std::vector<std::unique_ptr<TopicWriter>> writers;
    writers.push_back(std::make_unique<SessionWriter>(world, folder));
    writers.push_back(std::make_unique<DriverListWriter>(world, folder));
    writers.push_back(std::make_unique<RaceControlWriter>(world, folder));
    writers.push_back(std::make_unique<MediaWriter>(world, folder));
    writers.push_back(std::make_unique<TimingStatsWriter>(world, folder));
    writers.push_back(std::make_unique<WeatherWriter>(world, folder));
    writers.push_back(std::make_unique<TelemetryWriter>(world, folder, random.Fork("telemetry")));
    writers.push_back(std::make_unique<TimingDataWriter>(world, folder));
    // Races and the other session kinds differ here by one writer, added at the end to keep the
    // topic order.
    if (world.Plan.IsRace())
        writers.push_back(std::make_unique<ChampionshipWriter>(world, folder, random.Fork("season")));
    return writers;
}

} // namespace

Summary Generate(const Options& options) {
    const Circuit& circuit = Circuit::Velmora();
    // The outline needs neither a plan nor a world, so it can be written without an archive.
    if (!options.CircuitOut.empty()) WriteCircuitOutline(circuit, options.CircuitOut);
    Summary summary;
    if (options.Out.empty()) return summary;

    const SessionPlan plan = MakePlan(options, circuit);
    const ArchiveLayout layout(options.Out, plan);
    // The parts below draw from forks of this generator, each under its own name, rather than
    // sharing one sequence. Renaming a fork may change the archive a seed gives.
    const Random root(options.Seed);

    World world(plan, circuit, Roster::Default(), root);
    AssignPace(world, root.Fork("pace"));
    Timekeeper timekeeper(world, root.Fork("timing"));
    Classification classification(world, timekeeper);
    Strategy strategy(world, timekeeper, root.Fork("strategy"));
    SessionFlow flow(world, strategy, timekeeper, classification, root.Fork("flow"));
    RaceDirector director(world, strategy, timekeeper, root.Fork("director"));
    Motion motion(world, root.Fork("motion"));
    // Both calls come before the writers start, so the opening states they publish already show
    // the prepared session.
    flow.Prepare();
    director.Plan();

    auto writers = MakeWriters(world, layout.SessionFolder(), root);
    for (auto& writer : writers)
        writer->Start(0);
    // The opening states hold full rows, so marks made during preparation are dropped and the
    // first step reports its own changes.
    world.Changed.assign(world.Cars.size(), 0);

    // Ends the loop even if the flow does not finish. An hour's session with 15 minutes before and
    // 10 after stops at 15 + 120 + 10 + 30 = 175 minutes.
    const Millis limit = plan.PreSession + plan.Scheduled * 2 + plan.PostSession + 30 * 60'000;
    Millis now = 0;
    while (!flow.Done(now) && now < limit) {
        now += Step;
        world.Now = now;
        // Laps and the two flags describe a single step and are emptied before any part can add to
        // them.
        world.Laps.clear();
        world.PageChanged = false;
        world.RanksChanged = false;
        world.Sky.Update(now);
        flow.Update(now);
        director.Update(now);
        strategy.Update(now);
        // `now` is already the end of the step, while Advance expects its start.
        const auto crossings = motion.Advance(now - Step, Step);
        timekeeper.Process(crossings);
        timekeeper.Update(now);
        // The classification reads the timekeeper, so it must follow Process and Update for the
        // same crossings.
        classification.Update(crossings);
        flow.OnLapsCompleted();
        for (const auto& lap : world.Laps)
            strategy.OnLap(lap);
        director.OnLapsCompleted();
        for (auto& writer : writers)
            writer->Update(now);
        // Flushing is a second pass: no topic is flushed before every writer has seen the step.
        for (auto& writer : writers)
            writer->Flush(now);
        // Cleared after the writers, which use the marks to pick the rows to send.
        world.Changed.assign(world.Cars.size(), 0);
    }
    // The streams are finished before the layout files are written and the sizes are read.
    for (auto& writer : writers)
        writer->Finish();
    layout.WriteStatusFiles();
    layout.WriteIndex();

    summary.SessionFolder = layout.SessionFolder();
    summary.Path = plan.Path;
    summary.Duration = now;
    summary.Laps = plan.Laps;
    for (const auto& writer : writers)
        for (auto& size : writer->Sizes()) {
            summary.TotalBytes += size.Bytes;
            summary.Topics.push_back(std::move(size));
        }
    return summary;
}

} // namespace SessionGen
