/*
 * Turns the arguments into an Options value, runs one generation and prints the result. Parsing
 * and the check for a requested output both come before Generate. The exit code is 0 on success, 1
 * when Generate throws and 2 when no output was named; parse errors take the code CLI11 picks.
 */
#include "tools/sessiongen/CommandLine.h"

#include "tools/sessiongen/Generator.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <map>

namespace SessionGen {

int RunCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Writes a synthetic archived timing session laid out as the content server serves it."};
    Options options;
    std::string type = "Race";
    double minutes = 0;
    int laps = 0;
    app.add_option("--type", type, "Session type")
        ->check(CLI::IsMember({"Race", "Qualifying", "Practice", "Sprint"}));
    app.add_option("--seed", options.Seed, "Seed of the simulation (same seed, same archive)");
    // Minutes and laps are parsed into locals, so the values Options starts with survive when the
    // flag is absent.
    auto* minutesOption =
        app.add_option("--minutes", minutes, "Scheduled length in minutes (default: a full session)")
            ->check(CLI::Range(1.0, 600.0));
    auto* lapsOption = app.add_option("--laps", laps, "Race distance in laps")->check(CLI::Range(1, 200));
    app.add_option("--year", options.Year, "Season")->check(CLI::Range(2000, 2099));
    app.add_option("--out", options.Out, "Content root to write the archive into");
    app.add_option("--circuit-out", options.CircuitOut, "Also write the circuit outline JSON to this file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a help request as a ParseError too; exit prints the matching text and
        // returns 0 for help.
        return app.exit(e);
    }
    if (options.Out.empty() && options.CircuitOut.empty()) {
        std::fprintf(stderr, "Nothing to do: give --out (and/or --circuit-out).\n%s", app.help().c_str());
        return 2;
    }
    static const std::map<std::string, SessionKind> kinds = {{"Race", SessionKind::Race},
                                                             {"Sprint", SessionKind::Sprint},
                                                             {"Qualifying", SessionKind::Qualifying},
                                                             {"Practice", SessionKind::Practice}};
    // The IsMember check admits the same four names as this map, so at() finds its key. A new
    // session type has to be added in both places.
    options.Kind = kinds.at(type);
    if (*minutesOption) options.Minutes = minutes;
    if (*lapsOption) options.Laps = laps;

    try {
        const Summary summary = Generate(options);
        // With just --circuit-out the summary is empty, so there is nothing to print.
        if (options.Out.empty()) return 0;
        std::printf("%s (%s)\n", summary.SessionFolder.string().c_str(), summary.Path.c_str());
        for (const auto& topic : summary.Topics)
            std::printf("  %-24s %8zu lines %12llu bytes\n", topic.Name.c_str(), topic.Lines,
                        static_cast<unsigned long long>(topic.Bytes));
        // Megabytes are decimal here: 12,500,000 bytes print as 12.5.
        std::printf("  recorded %s, %.1f MB in topic streams\n", FormatOffset(summary.Duration).c_str(),
                    double(summary.TotalBytes) / 1e6);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "timing-sessiongen: %s\n", e.what());
        return 1;
    }
}

} // namespace SessionGen
