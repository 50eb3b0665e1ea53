/*
 * Tests how team and driver pictures are found, loaded and kept. The service looks up a team in
 * the season held by the model and searches the content catalogue for a driver's headshot; when
 * that gives no sprite it falls back to the picture's address through the texture controller. The
 * asset controller fills the model when the session information changes, and the service passes
 * the model's change event on to its subscribers. Requests answer through a responder with a
 * sprite or a fault, sometimes at once and sometimes only after frames have run, so most tests run
 * the loop until the answer is there.
 */
#include "ResourceTestSupport.h"
#include "shell/resources/teams/TeamAssetController.h"
#include "shell/resources/teams/TeamAssetService.h"
#include "shell/resources/teams/TeamDataModel.h"
#include "tests/support/LocalHttpServer.h"

namespace shelltest {
namespace {

using namespace Korvane;
using engine::LogType;

std::shared_ptr<DriverAsset> Driver(std::string number, std::string tla, std::string headshot) {
    auto driver = std::make_shared<DriverAsset>();
    driver->RacingNumber = std::move(number);
    driver->TLA = std::move(tla);
    driver->headshotName = std::move(headshot);
    return driver;
}

// A season of one team whose drivers each raise a different case: a plain match, an empty label,
// the number 7 used twice, and a headshot that cannot be decoded. The order matters, as the first
// fitting driver is taken.
std::shared_ptr<SeasonTeamsAssets> Season() {
    auto team = std::make_shared<TeamAsset>();
    team->TeamName = "Cinder Works";
    team->Drivers = {Driver("38", "IMB", "IMBERT"), Driver("42", "", "ANYLABEL"),
                     Driver("7", "RUU", "FIRST7"), Driver("7", "", "SECOND7"), Driver("9", "HAS", "BROKEN")};
    auto season = std::make_shared<SeasonTeamsAssets>();
    season->Teams = {team};
    return season;
}

// What a sprite request answered.
struct SpriteAnswer {
    std::shared_ptr<engine::Sprite> sprite;
    // Holds any type, because the faults differ: a text for most failures, but the status number
    // for a failed download.
    std::optional<std::any> fault;
    bool answered() const { return sprite || fault; }
    // The callbacks write into this object, so it has to outlive the request. The tests keep it in
    // scope until the answer has come.
    std::shared_ptr<TeamAssetService::SpriteResponder> responder() {
        return TeamAssetService::SpriteResponder::InstanceOf(
            [this](const std::shared_ptr<engine::Sprite>& s) { sprite = s; },
            [this](const std::any& f) { fault = f; });
    }
    std::string reason() const {
        // The pointer form of the cast gives null for another type and does not throw. A numeric
        // fault such as 404 therefore reads as an empty reason.
        const auto* text = fault ? std::any_cast<std::string>(&*fault) : nullptr;
        return text ? *text : "";
    }
};

class TeamAssetTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        MakeContext("Root", nullptr, [this](frameworktest::TestContext& c) {
            c.singletons = [this](frameworktest::TestContext& self) {
                self.MapSingleton<SessionModel>(session);
                self.MapSingleton<TeamAssetDataModel>(model);
                self.MapSingleton<RemoteTextureController>(textures);
                self.MapSingleton<TeamAssetController>(controller);
            };
        }).ConfigureInstance(service);
    }
    // A content folder with headshots whose keys share a name, and one that is no image.
    void HeadshotContent() {
        CopyShipped("teams/cinder-works/logo.png", "drivers/a.png"); // 256 px: told apart from b
        CopyShipped("drivers/IVOKAR01.png", "drivers/b.png");
        WriteFile("drivers/broken.png", "not a picture");
        // The order of the entries is part of the test: "IMBERT-large" comes before "IMBERT", and
        // both contain the name searched for. ANYLABEL and FIRST7 are left out so that their
        // lookups fail.
        WriteFile("catalog.json", R"([
            {"Key": "driverimage/IMBERT-large", "Labels": ["driverimage"], "Type": "Sprite", "File": "drivers/a.png"},
            {"Key": "driverimage/IMBERT", "Labels": ["driverimage"], "Type": "Sprite", "File": "drivers/b.png"},
            {"Key": "driverimage/SECOND7", "Labels": ["driverimage"], "Type": "Sprite", "File": "drivers/b.png"},
            {"Key": "driverimage/BROKEN", "Labels": ["driverimage"], "Type": "Sprite", "File": "drivers/broken.png"}])");
    }

    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<TeamAssetDataModel> model = std::make_shared<TeamAssetDataModel>();
    std::shared_ptr<RemoteTextureController> textures = std::make_shared<RemoteTextureController>();
    std::shared_ptr<TeamAssetController> controller = std::make_shared<TeamAssetController>();
    std::shared_ptr<TeamAssetService> service = std::make_shared<TeamAssetService>();
};

TEST_F(TeamAssetTest, TeamLookupWarnsOnceForEachMissingPart) {
    EXPECT_EQ(service->GetTeamAsset("Cinder Works"), nullptr);
    model->SetSeasonTeamsAssets(std::make_shared<SeasonTeamsAssets>());
    EXPECT_EQ(service->GetTeamAsset("Cinder Works"), nullptr);
    // The season still has no teams at this point, yet the warning is about the name, so the empty
    // name is noticed before the missing teams.
    EXPECT_EQ(service->GetTeamAsset(""), nullptr);
    model->SetSeasonTeamsAssets(Season());
    EXPECT_EQ(service->GetTeamAsset("Cinder Works")->TeamName, "Cinder Works");
    // A team is found by its whole name; the beginning of one is not enough.
    EXPECT_EQ(service->GetTeamAsset("Cinder"), nullptr);
    // The full list in order: four failed lookups give one warning each, and the successful one
    // between them gives none.
    EXPECT_EQ(Lines(LogType::Warning), (std::vector<std::string>{"no seasons", "no teams", "team name empty",
                                                                 "Failed to load team Cinder"}));
    EXPECT_EQ(TeamAssetService::GetCarSprite(nullptr), nullptr);
}

TEST_F(TeamAssetTest, DriverSpriteFindsTheHeadshotByNumberAndLabel) {
    HeadshotContent();
    model->SetSeasonTeamsAssets(Season());
    struct Case {
        const char* number;
        const char* tla;
        const char* url;
        const char* reason; // empty: a sprite comes back
    };
    // Driver number and label choose the headshot name, the name chooses the catalogue key, and
    // the address is used only when that yields no sprite. The cases run in this order on one
    // service, so the second request for number 9 meets the handle left by the first.
    const Case cases[] = {
        {"38", "IMB", "", ""},              // "IMBERT" is in two keys: the first in the list, a.png
        {"42", "XYZ", "", "no headshot"},   // an empty label matches any; no sprite for ANYLABEL, no address
        {"7", "RUU", "", "no headshot"},    // the first 7 matches its label; FIRST7 has no sprite
        {"7", "OTH", "", ""},               // the first 7's label differs: the second 7 (SECOND7)
        {"9", "HAS", "", "no headshot"},    // the sprite does not load: the empty address faults
        {"9", "HAS", "", "no headshot"},    // again from the cached, failed handle
        {"99", "NON", "", "no headshot"},   // nobody: no name, no address
        {"99", "NON", "ftp://x/y.png", ""}, // an address that is refused
    };
    int answered = 0;
    for (const Case& c : cases) {
        SpriteAnswer answer;
        service->GetDriverSprite("Cinder Works", c.number, c.tla, c.url, answer.responder());
        // Some answers come at once and others need the loop to finish a load. The condition
        // covers both, and a request that never answers fails here.
        ASSERT_TRUE(RunUntil([&] { return answer.answered(); })) << c.number << " " << c.tla;
        ++answered;
        // A reason means that no sprite may arrive, an address without a reason means that it must
        // fault, and neither means that a sprite is due.
        if (*c.reason) {
            // The address fallback passes the texture controller's fault on (no reason for an empty one).
            EXPECT_FALSE(answer.sprite) << c.number << " " << c.tla;
        } else if (*c.url) {
            EXPECT_TRUE(answer.fault.has_value());
        } else {
            ASSERT_TRUE(answer.sprite) << c.number << " " << c.tla;
        }
    }
    EXPECT_EQ(answered, 8);
    // One warning for each of the two requests for number 9, so the kept handle is reported again
    // as a failure.
    EXPECT_EQ(CountLogged(LogType::Warning, "Failed to load sprite for BROKEN"), 2);
    EXPECT_EQ(CountLogged(LogType::Warning, "failed to find headshot ANYLABEL in 4 entries"), 1);
    // Two cases ask for NON, but only the one with an empty address gives this warning. With the
    // other address the request goes on to the texture controller.
    EXPECT_EQ(CountLogged(LogType::Warning, "No headshot for NON"), 1);

    // "IMBERT" is part of two keys: the first in the list wins.
    SpriteAnswer again;
    service->GetDriverSprite("Cinder Works", "38", "IMB", "", again.responder());
    ASSERT_TRUE(RunUntil([&] { return again.answered(); }));
    EXPECT_EQ(again.sprite->texture()->width(), 256);
}

TEST_F(TeamAssetTest, DriverSpriteFaultsBeforeASeasonAndWithoutAnyHeadshot) {
    SpriteAnswer early, none;
    service->GetDriverSprite("Cinder Works", "38", "IMB", "", early.responder());
    // Checked without running a frame: before a season is set, the fault comes inside the call
    // itself.
    EXPECT_EQ(early.reason(), "not loaded yet");
    model->SetSeasonTeamsAssets(Season());
    // An unknown team ends like an unknown driver. There is no name to search for and no address,
    // so this too is answered at once.
    service->GetDriverSprite("Nobody", "1", "NOB", "", none.responder());
    EXPECT_EQ(none.reason(), "no headshot");
}

TEST_F(TeamAssetTest, AddressFallbackFetchesThePictureOnce) {
    HeadshotContent();
    // Serves the folder that HeadshotContent has just written, so the same pictures can be reached
    // by address.
    testsupport::LocalHttpServer server(Scratch() / "drivers");
    model->SetSeasonTeamsAssets(Season());
    SpriteAnswer first, second, missing, text;
    // The season has no such team, which leads the request straight to the address.
    service->GetDriverSprite("Other Team", "1", "ONE", server.Url("a.png"), first.responder());
    ASSERT_TRUE(RunUntil([&] { return first.answered(); }));
    ASSERT_TRUE(first.sprite);
    // The sprite made from a download has its pivot in the middle, at half the width.
    EXPECT_EQ(first.sprite->pivot().x, 0.5f);
    service->GetDriverSprite("Other Team", "1", "ONE", server.Url("a.png"), second.responder());
    EXPECT_TRUE(second.sprite); // from the cache, at once
    EXPECT_EQ(server.requests(), 1);

    service->GetDriverSprite("Other Team", "2", "TWO", server.Url("none.png"), missing.responder());
    // Both requests are under way together, and the wait below ends only when each has its answer.
    service->GetDriverSprite("Other Team", "3", "TRI", server.Url("broken.png"), text.responder());
    ASSERT_TRUE(RunUntil([&] { return missing.answered() && text.answered(); }));
    // A refused download passes the status on as a number, while a picture that arrives but cannot
    // be decoded gives a text.
    EXPECT_EQ(std::any_cast<int>(*missing.fault), 404);
    EXPECT_EQ(text.reason(), "not an image: " + server.Url("broken.png")) << "the fault names its address";
    EXPECT_EQ(CountLogged(LogType::Warning, "broken.png could not be decoded"), 1); // named in the log
}

class Listener {
public:
    void Changed() { ++count; }
    int count = 0;
};

TEST_F(TeamAssetTest, ServiceForwardsSeasonChangesWhileItHasSubscribers) {
    Listener a, b;
    // A subscription is identified by the object and the method together, so the same pair is
    // needed to remove it.
    service->AddSeasonTeamAssetsChanged(&a, &Listener::Changed);
    service->AddSeasonTeamAssetsChanged(&b, &Listener::Changed);
    EXPECT_TRUE(service->IsListening());
    model->SetSeasonTeamsAssets(Season());
    // One subscriber is left, so the service goes on listening and the next change reaches b
    // alone.
    service->RemoveSeasonTeamAssetsChanged(&a, &Listener::Changed);
    model->SetSeasonTeamsAssets(Season());
    service->RemoveSeasonTeamAssetsChanged(&b, &Listener::Changed);
    EXPECT_FALSE(service->IsListening());
    // With no subscriber left this change is forwarded to nobody, which leaves a at 1 and b at 2.
    model->SetSeasonTeamsAssets(Season());
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 2);
    service->AddSeasonTeamAssetsChanged(&a, &Listener::Changed);
    // Disposing ends the listening even though a is still subscribed.
    service->Dispose();
    EXPECT_FALSE(service->IsListening());
}

TEST_F(TeamAssetTest, ControllerLoadsTheSeasonOfTheSessionYear) {
    int changes = 0;
    model->OnSeasonTeamAssetsChanged.AddListener([&] { ++changes; });
    session->SetSessionInfo(Session(2025));
    // The load takes frames, so the change event is awaited. It fires once the season is in the
    // model.
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }));
    // The key is built from the session's year: 2025 gives "team-2025".
    EXPECT_EQ(model->SeasonTeamsAssets()->catalogKey, "team-2025");
    EXPECT_EQ(CountLogged(LogType::Log, "Loading team for 2025"), 1);

    session->SetSessionInfo(nullptr); // no information: the season stays
    // A year without content: the load fails with a warning, and the season loaded before must
    // stay in place.
    session->SetSessionInfo(Session(1999));
    // No change event follows a failed load, so a fixed number of frames gives it time to end.
    Frames(3);
    EXPECT_EQ(model->SeasonTeamsAssets()->catalogKey, "team-2025");
    EXPECT_EQ(CountLogged(LogType::Warning, "Failed to load teams no content has the key team-1999"), 1);

    model->Dispose();
    EXPECT_EQ(model->SeasonTeamsAssets(), nullptr);
    EXPECT_EQ(CountLogged(LogType::Log, "disposing Team model"), 1);
}

TEST(TeamDataModelTest, TeamsById) {
    TeamDataModel model;
    EXPECT_EQ(model.GetTeamById("a"), nullptr);
    auto a = std::make_shared<TeamAssetVO>(), b = std::make_shared<TeamAssetVO>(),
         c = std::make_shared<TeamAssetVO>();
    // Two teams share the ID "b" on purpose; the lookup below has to return the one that comes
    // first in the list.
    a->ID = "a", b->ID = "b", c->ID = "b";
    int changes = 0;
    model.OnTeamsChanged.AddListener([&](const TeamDataModel::TeamList&) { ++changes; });
    model.SetTeams({a, b, c});
    // Setting the very same list again still fires the event, as the model does not compare old
    // and new.
    model.SetTeams(model.Teams());
    EXPECT_EQ(changes, 2); // every set
    EXPECT_EQ(model.GetTeamById("b"), b);
    EXPECT_EQ(model.GetTeamById(""), nullptr);
}

} // namespace
} // namespace shelltest
