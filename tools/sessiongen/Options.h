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

inline bool IsRace(SessionKind kind) {
    return kind == SessionKind::Race || kind == SessionKind::Sprint;
}

} // namespace SessionGen
