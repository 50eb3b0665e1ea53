/*
 * Holds the fixed teams and drivers and builds the name forms derived from them. Default creates
 * the roster on its first call and hands out the same read-only object afterwards, so references
 * to it stay valid.
 */
#include "tools/sessiongen/Roster.h"

#include <cctype>

namespace SessionGen {
namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Roster Build() {
    Roster r;
    r.Teams = {{"Aurelian Racing", "2B5FD9"},      {"Kestrel Grand Prix", "D8102E"},
               {"Northwind Motorsport", "1FC8B4"}, {"Solvane Racing", "F28C18"},
               {"Ironbark Engineering", "2E8B57"}, {"Veyra Autosport", "A7AEB5"},
               {"Halcyon Speed", "5BB8F0"},        {"Torvane Racing", "62D03F"},
               {"Cinder Works", "E5C120"},         {"Marrow Finch Racing", "8E5BC4"}};
    // The last number is an index into Teams, so reordering the teams would move the drivers:
    // Oskar Brevik with 4 belongs to Ironbark Engineering.
    r.Drivers = {{"3", "Elias", "Varnholt", "VAR", 0},    {"5", "Tomas", "Quillan", "QUI", 0},
                 {"8", "Renzo", "Maravel", "MAR", 1},     {"9", "Jules", "Ostrander", "OST", 1},
                 {"11", "Kasimir", "Dunleavy", "DUN", 2}, {"12", "Niko", "Halvard", "HAL", 2},
                 {"14", "Andrei", "Castellan", "CAS", 3}, {"15", "Luca", "Feyrin", "FEY", 3},
                 {"17", "Oskar", "Brevik", "BRE", 4},     {"19", "Felipe", "Aranzo", "ARA", 4},
                 {"21", "Hugo", "Sarvant", "SAR", 5},     {"23", "Mika", "Torrance", "TOR", 5},
                 {"26", "Yannick", "Vollmer", "VOL", 6},  {"28", "Dario", "Pennacchi", "PEN", 6},
                 {"31", "Samir", "Okonta", "OKO", 7},     {"33", "Theo", "Wexford", "WEX", 7},
                 {"38", "Rafael", "Imbert", "IMB", 8},    {"42", "Stellan", "Ruud", "RUU", 8},
                 {"47", "Ivo", "Karsten", "KAR", 9},      {"52", "Benedikt", "Ashgrove", "ASH", 9}};
    // Kept apart from Drivers, so a loop over that list does not meet the reserve.
    r.Reserve = {"98", "Lorenz", "Pike", "PIK", 0};
    return r;
}

} // namespace

std::string Driver::BroadcastName() const {
    return FirstName.substr(0, 1) + " " + Upper(LastName);
}

std::string Driver::FullName() const {
    return FirstName + " " + Upper(LastName);
}

// substr takes at most three letters, so a shorter name just gives a shorter tag; Ivo Karsten
// becomes IVOKAR01.
std::string Driver::RadioTag() const {
    return Upper(FirstName.substr(0, 3) + LastName.substr(0, 3)) + "01";
}

const Roster& Roster::Default() {
    static const Roster roster = Build();
    return roster;
}

} // namespace SessionGen
