// The fictional field: ten teams of two drivers, plus a reserve who is listed and then withdrawn.
#pragma once

#include <string>
#include <vector>

namespace SessionGen {

struct Team {
    std::string Name;
    std::string Colour; // hexadecimal digits, as the driver list carries it
};

struct Driver {
    std::string RacingNumber;
    std::string FirstName;
    std::string LastName;
    std::string Tla;
    int TeamIndex = 0;

    [[nodiscard]] std::string BroadcastName() const; // "E VARNHOLT"
    [[nodiscard]] std::string FullName() const;      // "Elias VARNHOLT"
    [[nodiscard]] std::string RadioTag() const;      // "ELIVAR01", the prefix of the driver's radio clips
};

struct Roster {
    std::vector<Team> Teams;
    std::vector<Driver> Drivers;
    Driver Reserve;

    static const Roster& Default();
};

} // namespace SessionGen
