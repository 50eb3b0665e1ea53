// The shipped content folder: its teams are the session generator's field, every picture loads, and the
// tyre and circuit assets are complete.
#include "ResourceTestSupport.h"
#include "tools/sessiongen/Roster.h"

#include <set>

namespace shelltest {
namespace {

using namespace Korvane;

// Shares one typed loader between the tests, which compare what comes out of the catalogue with
// the generator's roster or with fixed lists.
class ShippedContentTest : public ResourceTest {
protected:
    // The assets of that type under the labels (or the key), loaded in the next frame.
    template <class T>
    std::vector<std::shared_ptr<T>> Load(std::vector<std::string> labels, bool byKey = false) {
        // With byKey set, just the first string is used, as an exact key, so the list must not be
        // empty. Otherwise the whole list is handed over as labels.
        auto load = byKey ? engine::Addressables::LoadAssetAsync(labels.front())
                          : engine::Addressables::LoadAssetsAsync(std::move(labels));
        // The load is finished by the frame loop, so frames have to run before the handle's result
        // is read.
        Frames(2);
        std::vector<std::shared_ptr<T>> assets;
        // An ASSERT is not possible in a function that returns a value. A failed load is therefore
        // recorded here, and callers stop on their own size check.
        EXPECT_TRUE(load->succeeded()) << load->error();
        // Assets of another type are dropped without a failure. That lets the tyre test ask for
        // the one label "tyres" twice and get a different type each time.
        for (const auto& asset : load->result())
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) assets.push_back(typed);
        return assets;
    }
};

TEST_F(ShippedContentTest, EverySeasonHoldsTheGeneratedFieldWithItsPictures) {
    const auto& roster = SessionGen::Roster::Default();
    std::set<std::string> headshotKeys;
    for (const auto& image : Load<SpriteAsset>({"driverimage"})) {
        ASSERT_TRUE(image->Sprite) << image->catalogKey;
        headshotKeys.insert(image->catalogKey);
    }
    for (int year : {2024, 2025, 2026}) {
        const auto seasons = Load<SeasonTeamsAssets>({"team-" + std::to_string(year)}, true);
        ASSERT_EQ(seasons.size(), 1u) << year;
        const auto& teams = seasons[0]->Teams;
        // Stops the test on a mismatch, because the loop below uses the same index for both lists.
        // The order of the teams has to agree as well as their number.
        ASSERT_EQ(teams.size(), roster.Teams.size());
        std::size_t drivers = 0;
        for (std::size_t t = 0; t < teams.size(); ++t) {
            EXPECT_EQ(teams[t]->TeamName, roster.Teams[t].Name);
            ASSERT_TRUE(teams[t]->TeamLogo && teams[t]->TeamCar) << teams[t]->TeamName;
            EXPECT_EQ(teams[t]->TeamCar->texture()->width(), 512);
            for (const auto& driver : teams[t]->Drivers) {
                ++drivers;
                // A driver holds the bare headshot name, while the catalogue key has the prefix:
                // the name "X" needs the key "driverimage/X".
                EXPECT_EQ(headshotKeys.count("driverimage/" + driver->headshotName), 1u)
                    << driver->DriverName;
            }
        }
        EXPECT_EQ(drivers, roster.Drivers.size() + 1); // with the reserve
    }
}

TEST_F(ShippedContentTest, TeamLogosAreDrawnInTheTeamColour) {
    const auto& roster = SessionGen::Roster::Default();
    const auto seasons = Load<SeasonTeamsAssets>({"team-2024"}, true);
    ASSERT_EQ(seasons.size(), 1u);
    for (std::size_t t = 0; t < roster.Teams.size(); ++t) {
        // The roster keeps the colour as hexadecimal digits. "FF8000", for example, is split below
        // into red 255, green 128 and blue 0.
        const auto colour = std::stoul(roster.Teams[t].Colour, nullptr, 16);
        const auto pixel = seasons[0]->Teams[t]->TeamLogo->texture()->GetPixel(30, 128);
        // The badge's gradient stays near the team colour at mid height.
        EXPECT_NEAR(pixel.r, (colour >> 16) & 0xFF, 40) << roster.Teams[t].Name;
        EXPECT_NEAR(pixel.g, (colour >> 8) & 0xFF, 40) << roster.Teams[t].Name;
        EXPECT_NEAR(pixel.b, colour & 0xFF, 40) << roster.Teams[t].Name;
    }
}

TEST_F(ShippedContentTest, TyreLooksCoverEveryCompoundAndState) {
    const auto compounds = Load<StintTyreAssets>({"tyres"});
    const auto states = Load<NonStintTyreAssets>({"tyres"});
    ASSERT_EQ(compounds.size(), 1u);
    ASSERT_EQ(states.size(), 1u);
    // Used and new tyres have separate looks, so the state and the flag form the key together:
    // five compounds give ten pairs.
    std::set<std::pair<std::string, bool>> looks;
    for (const auto& look : compounds[0]->Assets) {
        EXPECT_TRUE(look->Border && look->Icon) << look->State;
        looks.insert({look->State, look->IsUsed});
    }
    for (const char* compound : {"SOFT", "MEDIUM", "HARD", "INTERMEDIATE", "WET"})
        for (bool used : {false, true})
            EXPECT_EQ(looks.count({compound, used}), 1u) << compound << used;
    std::set<std::string> others;
    for (const auto& look : states[0]->Assets)
        others.insert(look->State);
    // Compares the whole set, so an extra state fails the test just as a missing one does.
    EXPECT_EQ(others, (std::set<std::string>{"HIDDEN", "KNOCKEDOUT", "NODATA", "UNKNOWN"}));
}

TEST_F(ShippedContentTest, TheCatalogueOfCircuitsNamesTheGeneratedCircuit) {
    const auto catalogues = Load<CircuitEntries>({"circuits"}, true);
    ASSERT_EQ(catalogues.size(), 1u);
    ASSERT_EQ(catalogues[0]->Entries().size(), 1u);
    const auto& entry = catalogues[0]->Entries()[0];
    EXPECT_EQ(entry->CircuitKey(), 901);
    // The entry's circuit name is itself a content key, which leads from the catalogue to the
    // circuit asset.
    const auto circuits = Load<CircuitAsset>({entry->Circuit()}, true);
    ASSERT_EQ(circuits.size(), 1u);
    EXPECT_EQ(circuits[0]->CircuitKey, 901);
    EXPECT_TRUE(fs::exists(engine::Addressables::ContentFile(circuits[0]->Outline)));
}

} // namespace
} // namespace shelltest
