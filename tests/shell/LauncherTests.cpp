// The development launch screen in the running module: shown by a development run's call, filled from
// a content server's season index, launching the chosen session with the run's token, which is neither
// logged nor stored.
#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SettingsStore.h"
#include "startpages/catalogue/SessionDropdownOptionFactory.h"
#include "startpages/launcher/DevelopmentLaunchView.h"
#include "tests/shell/ShellHostFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "ui/authoring/ViewAsset.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace Korvane;
namespace fs = std::filesystem;

// Each Path is relative to the server's static folder. The test picks the second session, so a
// launch that simply took the first would end at the race's path and fail.
const char* Index = R"({"Year":2024,"Meetings":[{"Location":"Velmora","OfficialName":"VELMORA GRAND PRIX 2024",
  "Name":"Velmora Grand Prix","Country":{"Name":"Marvania"},"Circuit":{"ShortName":"Velmora"},
  "Sessions":[{"Name":"Race","Path":"2024/velmora/race/"},{"Name":"Qualifying","Path":"2024/velmora/qualifying/"}]}]})";

class LauncherTest : public shelltest::ShellHostTest {
protected:
    void SetUp() override {
        // The index, the settings folder and the server are in place before the base set-up starts
        // the module. The temporary stream closes at the end of its statement, so the index is
        // fully written before it can be served.
        fs::create_directories(root / "static" / "2024");
        std::ofstream(root / "static" / "2024" / "Index.json") << Index;
        engine::SettingsStore::SetDataFolder(root / "data");
        server = std::make_unique<testsupport::LocalHttpServer>(root);
        ShellHostTest::SetUp();
    }
    void TearDown() override {
        // The module goes first, while its server and settings folder still exist. The factory's
        // hosts and the data folder are set through static calls and would carry over to later
        // tests, so both are put back. The server stops before its folder is deleted.
        ShellHostTest::TearDown();
        SessionDropdownOptionFactory::Configure(DevelopmentHosts::Build());
        engine::SettingsStore::SetDataFolder({});
        server.reset();
        fs::remove_all(root);
    }
    // Frames of simulated time until done; the catalogue's downloads are real, so each frame waits a little.
    template <class Done> bool RunUntil(Done done) {
        // At most 3000 frames of a thirtieth of a second, which is 100 simulated seconds, with at
        // least 3 real seconds of waiting for the downloads.
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            Run(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static engine::Dropdown* Dropdown(const char* name) {
        // Looks the control up afresh on each call and gives null while the screen, the node or
        // the component is absent, so it can be polled before the launcher appears.
        auto* view = engine::Object::FindObjectOfType<DevelopmentLaunchView>();
        auto* node = view ? Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(view->gameObject(), name) : nullptr;
        return node ? node->GetComponent<engine::Dropdown>() : nullptr;
    }
    // Gives the position that SetValue takes, or -1 when no option has this text.
    static int IndexOf(const engine::Dropdown& dropdown, const std::string& text) {
        for (std::size_t i = 0; i < dropdown.options().size(); ++i)
            if (dropdown.options()[i].text == text) return static_cast<int>(i);
        return -1;
    }

    // The process id keeps test processes running side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("launcher-screen-" + std::to_string(getpid()));
    std::unique_ptr<testsupport::LocalHttpServer> server;
};

TEST_F(LauncherTest, AChosenReplayLaunchesWithTheRunsTokenThatIsNeitherLoggedNorStored) {
    Run(3);
    ASSERT_EQ(Call("ShowDevelopmentLauncher",
                   R"({"ContentHost":")" + server->Url("") + R"(","JwtToken":"dev-secret-token"})"),
              TIMING_OK);
    ASSERT_TRUE(RunUntil([&] { return Dropdown("Year") && IndexOf(*Dropdown("Year"), "2024") >= 0; }))
        << "the year of the server's index is offered";
    EXPECT_EQ(Dropdown("Year")->options()[0].text, "[Live]") << "the live entries come first";

    // The year is chosen first and no frame runs before the session is looked up, so the session
    // list must follow the year at once; otherwise the lookup gives -1.
    Dropdown("Year")->SetValue(IndexOf(*Dropdown("Year"), "2024"));
    Dropdown("Session")->SetValue(IndexOf(*Dropdown("Session"), "Qualifying"));
    Run(0.1);
    auto* view = engine::Object::FindObjectOfType<DevelopmentLaunchView>();
    auto* launch = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(view->gameObject(), "Launch");
    ASSERT_NE(launch, nullptr);
    launch->GetComponent<engine::Button>()->onClick.Invoke();
    Run(0.5);

    ASSERT_NE(Session()->ShellSessionInfo(), nullptr) << "the launch reached the session model";
    EXPECT_EQ(Session()->ShellSessionInfo()->JwtToken, "dev-secret-token");
    // The address is the content host, then static/, then the chosen session's Path from the
    // index.
    EXPECT_EQ(Session()->ShellSessionInfo()->CdnBaseUrl, server->Url("static/2024/velmora/qualifying/"));
    EXPECT_EQ(engine::Object::FindObjectOfType<DevelopmentLaunchView>(), nullptr) << "the screen left";
    EXPECT_EQ(Logged("dev-secret-token"), 0);
    // Saving explicitly puts the settings on disk before the file is read back.
    engine::SettingsStore::Default().Save();
    std::ifstream stored(root / "data" / "settings.json");
    const std::string text((std::istreambuf_iterator<char>(stored)), {});
    // This check also proves that the file was found and read. With an empty text, the search for
    // the token below would pass without showing anything.
    EXPECT_NE(text.find("DEBUG_session"), std::string::npos) << "the choice is stored";
    EXPECT_EQ(text.find("dev-secret-token"), std::string::npos) << "the token is not";
}

} // namespace
