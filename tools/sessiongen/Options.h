// What the user asked the generator for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace SessionGen {

enum class SessionKind { Race, Sprint, Qualifying, Practice };

struct Options {
    SessionKind Kind = SessionKind::Race;
    uint64_t Seed = 1;
    std::optional<double> Minutes; // scheduled length; a full session when absent
    std::optional<int> Laps;       // race distance; from the length when absent
    int Year = 2024;
    std::filesystem::path Out;        // the content root ("static/")
    std::filesystem::path CircuitOut; // where to export the circuit outline, when set
};

bool IsRace(SessionKind kind);

} // namespace SessionGen
