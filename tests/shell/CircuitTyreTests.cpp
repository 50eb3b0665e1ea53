/*
 * Tests how circuits and tyre sets get from the asset catalogue into their models, and how the
 * file service builds a path. The circuits controller asks for the session's circuit as it begins;
 * the data model loads its catalogue on the first request, picks an entry by key and date, and the
 * asset ends up on the map. The tyres controller loads when it begins and again on each change of
 * the session info, storing and announcing the sets that arrive. The fixtures share their models
 * with the context, so session data and listeners must be in place before the context is made if
 * its first load is to see them.
 */
#include "ResourceTestSupport.h"
#include "shell/resources/FileService.h"
#include "shell/resources/circuits/CircuitsController.h"
#include "shell/resources/circuits/LoadCircuitAssetCommand.h"
#include "shell/resources/tyres/LoadTyresConfigDataCommand.h"
#include "shell/resources/tyres/TyresController.h"

namespace shelltest {
namespace {

using namespace Korvane;
using engine::DateTime;
using engine::LogType;

// The key and the period decide which entry is chosen; the asset ID is the label by which the test
// recognises it.
std::shared_ptr<CircuitEntry> Entry(const char* id, int key, DateTime from, DateTime to) {
    auto entry = std::make_shared<CircuitEntry>();
    entry->AssetID = id;
    entry->m_CircuitKey = key;
    entry->m_ValidFrom = CircuitDate::From(from);
    entry->m_ValidTo = CircuitDate::From(to);
    return entry;
}

class CircuitsTest : public ResourceTest {
protected:
    // A session page's context; its circuits controller asks for the circuit as it begins.
    void Page(bool withController) {
        // Without the controller nothing asks for a circuit by itself, which leaves the first
        // request to the test.
        MakeContext("Page", nullptr, [this, withController](frameworktest::TestContext& c) {
            c.singletons = [this, withController](frameworktest::TestContext& self) {
                self.MapSingleton<SessionModel>(session);
                self.MapSingleton<CircuitsDataModel>(circuits);
                self.MapSingleton<MapViewModel>(map);
                if (withController) self.MapSingleton<CircuitsController>(controller);
            };
            // Mapped with or without the controller, because a request made straight to the data
            // model needs the load as well.
            c.commands = [](frameworktest::TestContext& self) {
                self.MapCommand<LoadCircuitAssetCommandRequest, LoadCircuitAssetCommand>();
            };
        });
    }
    // What GetCircuitByCircuitKey answered: the asset's key, or the fault's text.
    std::string Ask(int key, std::optional<DateTime> date) {
        // Empty until a reply comes, which keeps "no answer" apart from a reply without an asset
        // ("none") and from a fault.
        std::optional<std::string> answer;
        circuits->GetCircuitByCircuitKey(
            key, date,
            CircuitsDataModel::CircuitResponder::InstanceOf(
                [&](const std::shared_ptr<CircuitAsset>& asset) { answer = asset ? asset->AssetID : "none"; },
                [&](const std::any& fault) { answer = "fault: " + std::any_cast<std::string>(fault); }));
        // The reply may have to wait for a load, so frames run until it is there. The callbacks
        // write to the local `answer`, which is why the waiting is done inside this function.
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or("no answer");
    }

    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<CircuitsDataModel> circuits = std::make_shared<CircuitsDataModel>();
    std::shared_ptr<MapViewModel> map = std::make_shared<MapViewModel>();
    std::shared_ptr<CircuitsController> controller = std::make_shared<CircuitsController>();
};

// Both ends of a period are exclusive, and the first match in array order wins. Without a date the
// period is not looked at.
TEST_F(CircuitsTest, EntryIsChosenByKeyAndAStrictlyEnclosingPeriod) {
    Page(false);
    Ask(901, std::nullopt); // loads the shipped catalogue, then replaces its entries
    auto catalogue = std::const_pointer_cast<CircuitEntries>(circuits->Circuits());
    ASSERT_TRUE(catalogue);
    const DateTime from(2020, 1, 1), to(2023, 1, 1);
    // The order is part of the test: "old" and "overlap" share the year 2022, and the one standing
    // first must win there.
    catalogue->m_entries = {
        Entry("old", 5, from, to), Entry("overlap", 5, DateTime(2022, 1, 1), DateTime(2030, 1, 1)),
        Entry("later", 5, DateTime(2024, 1, 1), DateTime(2030, 1, 1)),
        Entry("default", 6, CircuitDate::MinValue().ToDateTime(), CircuitDate::MaxValue().ToDateTime())};
    struct Case {
        int key;
        std::optional<DateTime> date;
        const char* chosen; // nullptr: none
    };
    // For 1 January 2024 "later" is out, as that is its own ValidFrom, while "overlap" runs from
    // 2022 to 2030 and holds the date. Key 6 on 1 January 1950 finds nothing because the date is
    // not strictly inside the default period; one day later it is.
    const Case cases[] = {
        {5, std::nullopt, "old"},         // without a date: the first of the key
        {5, DateTime(2021, 6, 1), "old"}, // inside
        {5, from, nullptr},               // exactly at ValidFrom: no entry holds it
        {5, to, "overlap"},               // exactly at the first's ValidTo: the next that holds it
        {5, DateTime(2022, 6, 1), "old"}, // two periods hold it: the earlier in the array
        {5, DateTime(2024, 1, 1), "overlap"},
        {6, DateTime(1950, 1, 2), "default"}, // the default period holds any date strictly inside it
        {6, DateTime(1950, 1, 1), nullptr},
        {7, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const auto entry = circuits->SelectEntry(c.key, c.date);
        EXPECT_EQ(entry ? entry->AssetID : std::string("none"), c.chosen ? c.chosen : "none")
            << c.key << " " << (c.date ? c.date->ToString() : "no date");
    }
}

TEST_F(CircuitsTest, SessionPageGetsTheShippedCircuitOnItsMap) {
    // Set before the page is made, since the controller reads the session when it begins.
    session->SetSessionInfo(Session(2024));
    int changes = 0;
    // Added before the page as well, so that the first circuit is counted.
    map->OnCircuitAssetChanged.AddListener([&](const std::shared_ptr<CircuitAsset>&) { ++changes; });
    Page(true);
    ASSERT_TRUE(RunUntil([&] { return map->CircuitAsset() != nullptr; }));
    EXPECT_EQ(map->CircuitAsset()->CircuitKey, 901);
    EXPECT_EQ(map->CircuitAsset()->MeetingCode, "VLM");
    // Kept to compare the object itself later: the same pointer means that the catalogue was not
    // loaded a second time.
    const auto catalogue = circuits->Circuits();

    session->SetSessionInfo(Session(2024, 1));
    // Begin is called by hand on the same controller, standing in for another page opening with
    // the same models.
    controller->Begin(); // a page for a circuit the catalogue does not hold
    Frames(5);
    EXPECT_EQ(map->CircuitAsset()->CircuitKey, 901); // the map keeps its circuit
    // A circuit that is not found announces nothing, not even an empty asset.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(circuits->Circuits(), catalogue); // not loaded again
    EXPECT_EQ(CountLogged(LogType::Error, "LoadCircuitFault()"), 1);
    EXPECT_EQ(Ask(1, std::nullopt), "fault: circuit not found");

    session->SetSessionInfo(nullptr);
    controller->Begin(); // no circuit to ask for: no failure, and the map keeps its circuit
    Frames(2);
    // Still the one failure from before, so the missing session was not treated as an error.
    EXPECT_EQ(CountLogged(LogType::Error, "LoadCircuitFault()"), 1);
    EXPECT_EQ(map->CircuitAsset()->CircuitKey, 901);

    // Disposal drops the catalogue, and the next request has to load it before it can answer.
    circuits->Dispose();
    EXPECT_EQ(circuits->Circuits(), nullptr);
    EXPECT_EQ(Ask(901, DateTime(2024, 5, 1)), "circuit-velmora"); // loaded again after disposal
}

// Counts announcements without looking at the assets, one method for each of the two tyre events.
class Counter {
public:
    void Compounds(std::shared_ptr<StintTyreAssets>) { ++compounds; }
    void States(std::shared_ptr<NonStintTyreAssets>) { ++states; }
    int compounds = 0, states = 0;
};

class TyresTest : public ResourceTest {
protected:
    // Not part of SetUp, because the controller loads as soon as it begins: tests first add
    // listeners, fill the model or write the files that the load will read.
    void Start() {
        MakeContext("Root", nullptr, [this](frameworktest::TestContext& c) {
            c.singletons = [this](frameworktest::TestContext& self) {
                self.MapSingleton<SessionModel>(session);
                self.MapSingleton<TyresConfigModel>(tyres);
                self.MapSingleton<TyresController>(controller);
            };
            c.commands = [](frameworktest::TestContext& self) {
                self.MapCommand<LoadTyresConfigDataCommandRequest, LoadTyresConfigDataCommand>();
            };
        });
    }

    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<TyresConfigModel> tyres = std::make_shared<TyresConfigModel>();
    std::shared_ptr<TyresController> controller = std::make_shared<TyresController>();
    Counter counter;
};

TEST_F(TyresTest, EveryLoadStoresAndAnnouncesBothSets) {
    tyres->OnStintTyreAssetChanged.AddListener(&counter, &Counter::Compounds);
    tyres->OnNonStintTyreAssetChanged.AddListener(&counter, &Counter::States);
    Start(); // loads once when it begins
    Frames(3);
    session->SetSessionInfo(Session(2024));
    // Clearing the session info is a change too and triggers a load. With the one at the beginning
    // and the one for the new session, that makes the three counted below.
    session->SetSessionInfo(nullptr);
    Frames(3);
    EXPECT_EQ(counter.compounds, 3);
    EXPECT_EQ(counter.states, 3);
    ASSERT_TRUE(tyres->StintTyreAssets() && tyres->NonStintTyreAssets());

    // Passing null neither clears the stored set nor announces anything, so the count stays at 3.
    tyres->SetStintTyreAssets(nullptr); // a missing set is ignored
    EXPECT_TRUE(tyres->StintTyreAssets());
    EXPECT_EQ(counter.compounds, 3);
}

// The catalogue written here offers compounds but no tyre states, so the load has one set to store
// and must leave the other as it is.
TEST_F(TyresTest, ALoadOfCompoundsOnlyKeepsTheOtherSet) {
    WriteFile("tyres/c.json", R"({"Assets": [{"State": "SOFT", "IsUsed": false}]})");
    WriteFile("catalog.json",
              R"([{"Key": "c", "Labels": ["tyres"], "Type": "StintTyreAssets", "File": "tyres/c.json"}])");
    auto states = std::make_shared<NonStintTyreAssets>();
    // Stored before the listeners are added, so this call is not counted and `states` can be
    // expected to stay 0.
    tyres->SetNonStintTyreAssets(states);
    tyres->OnStintTyreAssetChanged.AddListener(&counter, &Counter::Compounds);
    tyres->OnNonStintTyreAssetChanged.AddListener(&counter, &Counter::States);
    Start();
    Frames(3);
    EXPECT_EQ(counter.compounds, 1);
    EXPECT_EQ(counter.states, 0);
    // Compares the object itself: the set put in before the load is still there, not an equal
    // copy.
    EXPECT_EQ(tyres->NonStintTyreAssets(), states);
    EXPECT_EQ(tyres->StintTyreAssets()->Assets.at(0)->State, "SOFT");

    // A failing load keeps what the model has.
    WriteFile("catalog.json", "[]");
    // Makes the next load read the rewritten catalogue instead of the one already in use.
    engine::Addressables::Reset();
    session->SetSessionInfo(Session(2024));
    Frames(3);
    // The failed load announced nothing, so the count is still that of the first load.
    EXPECT_EQ(counter.compounds, 1);
}

class TyreFile : public TyreConfigVO {};

// A local entry gives its File unchanged. For any other the protocol is put before the host, and
// File takes the place of {0} in it. An entry without a file and a null entry both give nullopt,
// not an empty path.
TEST(FileServiceTest, PathOfAnEntry) {
    auto config = std::make_shared<ApplicationConfigModel>();
    auto data = std::make_shared<ApplicationConfigData>();
    data->Protocol = Protocol::HTTPS;
    data->Host = "assets.example/{0}";
    config->SetData(data);
    FileService<std::shared_ptr<FileVO>> service;
    service.ApplicationConfigModel = config;
    // Local is left alone for `remote`, which shows that an entry counts as not local unless it
    // says otherwise.
    TyreFile local, remote, empty;
    local.Local = true;
    local.File = "data/tyres.json";
    remote.File = "data/tyres.json";
    EXPECT_EQ(service.PathOf(&local), "data/tyres.json");
    EXPECT_EQ(service.PathOf(&remote), "https://assets.example/data/tyres.json");
    EXPECT_EQ(service.PathOf(&empty), std::nullopt);
    EXPECT_EQ(service.PathOf(nullptr), std::nullopt);
}

} // namespace
} // namespace shelltest
