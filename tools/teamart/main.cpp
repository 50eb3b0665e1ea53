// timing-teamart <content folder>: draws the pictures of the generated field and writes the season
// team assets, the tyre looks and their catalogue entries. Running it again gives the same files.
#include "tools/sessiongen/Roster.h"
#include "tools/teamart/Pictures.h"

#include <boost/json.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace json = boost::json;
namespace fs = std::filesystem;
using namespace TeamArt;

// Both years are included: main writes one team file each for 2024, 2025 and 2026, all with the
// same team list.
constexpr int FirstSeason = 2024;
constexpr int LastSeason = 2026;

// State goes into the JSON and also forms the file names. An empty Letter means no icon. Colour is
// hex without "#", because Rgb::FromHex could not read it with one; Look adds the sign for the
// JSON.
struct Compound {
    const char* State;
    const char* Letter;
    const char* Colour;
};
constexpr Compound Compounds[] = {{"SOFT", "S", "DA291C"},
                                  {"MEDIUM", "M", "FFD12E"},
                                  {"HARD", "H", "F0F0EC"},
                                  {"INTERMEDIATE", "I", "43B047"},
                                  {"WET", "W", "1E7FD0"}};
// States that are no compound: the badge shows a mark instead of a letter.
constexpr Compound OtherStates[] = {{"UNKNOWN", "?", "8A8F98"},
                                    {"NODATA", "-", "4A4E55"},
                                    {"HIDDEN", "", "2A2D33"},
                                    {"KNOCKEDOUT", "X", "6B6F76"}};

// Builds one catalogue entry with a single label; file is relative to the content folder. A new
// type passed here must also be listed in KeptEntries, or every further run would add its entries
// once more.
json::object Entry(const std::string& key, const std::string& label, const std::string& type,
                   const std::string& file) {
    json::array labels;
    labels.emplace_back(label);
    json::object entry;
    entry["Key"] = key;
    entry["Labels"] = std::move(labels);
    entry["Type"] = type;
    entry["File"] = file;
    return entry;
}

// Two-space indentation; objects and arrays of scalars stay on one line when short.
void Pretty(std::ostream& out, const json::value& value, int depth) {
    const std::string flat = json::serialize(value);
    // The 72 characters count the value alone, without its key or indentation. Long strings also
    // leave here, since they cannot be split, and so do empty containers, so the code below has at
    // least one element to write.
    if (flat.size() <= 72 || !(value.is_object() || value.is_array())) {
        out << flat;
        return;
    }
    const std::string indent(2 * (depth + 1), ' ');
    bool first = true;
    if (value.is_array()) {
        out << "[\n";
        for (const auto& element : value.as_array()) {
            // The comma goes before every element but the first, so none trails at the end, which
            // JSON forbids.
            out << (first ? "" : ",\n") << indent;
            Pretty(out, element, depth + 1);
            first = false;
        }
        out << "\n" << std::string(2 * depth, ' ') << "]";
        return;
    }
    out << "{\n";
    for (const auto& member : value.as_object()) {
        // Serializing the key adds the quotes and escapes what needs it.
        out << (first ? "" : ",\n") << indent << json::serialize(json::string(member.key())) << ": ";
        Pretty(out, member.value(), depth + 1);
        first = false;
    }
    out << "\n" << std::string(2 * depth, ' ') << "}";
}

void WriteJson(const fs::path& file, const json::value& value) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    Pretty(out, value, 0);
    out << "\n";
}

// Draws every team's pictures and returns the team list for the season files. Only headshots get
// entries in catalog; logos and cars are referred to by path from the team object. The index t
// picks the emblem and also has to match a driver's TeamIndex, so the order of the roster's teams
// matters.
json::array Teams(const fs::path& root, json::array& catalog) {
    const auto& roster = SessionGen::Roster::Default();
    json::array teams;
    for (std::size_t t = 0; t < roster.Teams.size(); ++t) {
        const auto& team = roster.Teams[t];
        const Rgb colour = Rgb::FromHex(team.Colour);
        const std::string folder = "teams/" + Slug(team.Name) + "/";
        DrawLogo(root / (folder + "logo.png"), team.Name, colour, static_cast<int>(t));
        DrawCar(root / (folder + "car.png"), team.Name, colour);
        json::array drivers;
        auto add = [&](const SessionGen::Driver& driver) {
            // This tag names the picture file, the catalogue key and the headshotName that refers
            // to it. It has to differ between drivers, or one picture would overwrite another.
            const std::string headshot = driver.RadioTag();
            const std::string file = "drivers/" + headshot + ".png";
            DrawHeadshot(root / file, colour, driver.RacingNumber, driver.Tla);
            catalog.push_back(Entry("driverimage/" + headshot, "driverimage", "Sprite", file));
            drivers.push_back({{"DriverName", driver.FullName()},
                               {"RacingNumber", driver.RacingNumber},
                               {"TLA", driver.Tla},
                               {"headshotName", headshot}});
        };
        for (const auto& driver : roster.Drivers)
            if (driver.TeamIndex == static_cast<int>(t)) add(driver);
        // The reserve is kept outside the Drivers list and so comes last in its team.
        if (roster.Reserve.TeamIndex == static_cast<int>(t)) add(roster.Reserve);
        teams.push_back({{"AssetID", Slug(team.Name)},
                         {"TeamName", team.Name},
                         {"TeamLogo", folder + "logo.png"},
                         {"TeamCar", folder + "car.png"},
                         {"Drivers", std::move(drivers)}});
    }
    return teams;
}

// A used soft tyre gets tyres/SOFT-used-border.png, but its icon is tyres/SOFT-icon.png as for a
// new one: wear only changes the border. Without a letter no icon is drawn, and Icon is null so
// that it names no file that was not made.
json::object Look(const fs::path& root, const Compound& look, bool used) {
    const std::string base = std::string("tyres/") + look.State;
    const std::string border = base + (used ? "-used" : "") + "-border.png";
    const std::string icon = base + "-icon.png";
    const Rgb colour = Rgb::FromHex(look.Colour);
    DrawTyreBorder(root / border, colour, used);
    if (*look.Letter) DrawTyreIcon(root / icon, look.Letter, colour);
    const std::string text = std::string("#") + look.Colour;
    return {{"State", look.State},
            {"IsUsed", used},
            {"Border", border},
            {"Icon", *look.Letter ? json::value(icon) : json::value(nullptr)},
            {"BackgroundColour", "#1B1D22"},
            {"TextColour", text},
            {"OverlayColour", "#FFFFFF"},
            {"TextOverrideKey", ""}};
}

// Each compound is listed twice, first new and then used, which makes ten looks; the other states
// have no used form. Each list becomes one file with one catalogue entry.
void Tyres(const fs::path& root, json::array& catalog) {
    json::array compounds, others;
    for (const auto& compound : Compounds)
        for (bool used : {false, true})
            compounds.push_back(Look(root, compound, used));
    for (const auto& other : OtherStates)
        others.push_back(Look(root, other, false));
    WriteJson(root / "tyres/StintTyreAssets.json",
              json::object{{"AssetID", "compounds"}, {"Assets", compounds}});
    WriteJson(root / "tyres/NonStintTyreAssets.json",
              json::object{{"AssetID", "states"}, {"Assets", others}});
    catalog.push_back(Entry("tyres-compounds", "tyres", "StintTyreAssets", "tyres/StintTyreAssets.json"));
    catalog.push_back(Entry("tyres-states", "tyres", "NonStintTyreAssets", "tyres/NonStintTyreAssets.json"));
}

// The catalogue without what this tool wrote before.
json::array KeptEntries(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A missing or empty file gives empty text, which the parser rejects by throwing. The content
    // folder therefore needs a catalogue already, if only an empty array.
    const json::value document = json::parse(text.str());
    json::array kept;
    for (const auto& entry : document.as_array()) {
        const auto& object = entry.as_object();
        const auto& type = object.at("Type").as_string();
        // Entries are recognised by type alone, so all entries of these four types are dropped and
        // must come from this run.
        const bool ours = type == "Sprite" || type == "SeasonTeamsAssets" || type == "StintTyreAssets" ||
                          type == "NonStintTyreAssets";
        if (!ours) kept.push_back(entry);
    }
    return kept;
}

} // namespace

// Returns 2 for a wrong call, 1 when something throws and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: timing-teamart <content folder>\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        // Read before anything is drawn, so an unreadable catalogue stops the run with the folder
        // untouched.
        json::array catalog = KeptEntries(root / "catalog.json");
        json::array generated;
        const json::array teams = Teams(root, generated);
        for (int year = FirstSeason; year <= LastSeason; ++year) {
            const std::string key = "team-" + std::to_string(year);
            WriteJson(root / ("teams/" + key + ".json"), json::object{{"AssetID", key}, {"Teams", teams}});
            generated.push_back(Entry(key, "teams", "SeasonTeamsAssets", "teams/" + key + ".json"));
        }
        Tyres(root, generated);
        // New entries follow the kept ones in a fixed order, so a second run gives the same
        // catalogue. Moving empties the entries but not the array, so the size printed below still
        // holds.
        for (auto& entry : generated)
            catalog.push_back(std::move(entry));
        // Written last, so the catalogue names the new files only once they have all been made.
        WriteJson(root / "catalog.json", catalog);
        std::cout << "wrote " << generated.size() << " catalogue entries under " << root << "\n";
    } catch (const std::exception& e) {
        std::cerr << "timing-teamart: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
