// The shell's small pieces: the on-screen log, the disk-cache trim some time after start, the sprite
// animation, and the page model's kind tests.
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/net/HttpClient.h"
#include "framework/ContextTestSupport.h"
#include "shell/behaviours/HttpCacheComponent.h"
#include "shell/behaviours/Pulse.h"
#include "shell/common/PageModel.h"
#include "shell/log/LogHandler.h"
#include "shell/log/LogToScreen.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace Korvane;
namespace fs = std::filesystem;

class SmallComponentsTest : public frameworktest::FrameworkTest {};

TEST_F(SmallComponentsTest, TheOnScreenLogPutsLinesFirstAndPassesExceptionsOn) {
    testsupport::LogCapture platform; // stands for the platform log the handler replaces
    auto& object = engine::GameObject::Create("Log");
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<LogToScreen>();
    Frames(1);
    // Counted before anything else is logged: this line has to reach the platform log, whereas the
    // ordinary lines after it do not.
    EXPECT_EQ(platform.Count(engine::LogType::Log, "Logging to "), 1) << "announced before it takes over";

    engine::Log::Info("first");
    engine::Log::Warning("second");
    EXPECT_EQ(text.text(), "second\nfirst\n");
    EXPECT_EQ(platform.Count(engine::LogType::Log, "first"), 0) << "ordinary lines only on screen";

    engine::Log::LogException(std::runtime_error("boom"));
    // Only the part before the first line break is compared, since the newest entry stands at the
    // top and more text follows it.
    EXPECT_EQ(text.text().substr(0, text.text().find('\n')), "<i><b><color=red>Error: boom</color></b></i>");
    EXPECT_EQ(platform.Count(engine::LogType::Exception, "boom"), 1) << "and on the platform log";
}

TEST_F(SmallComponentsTest, TheOnScreenLogKeepsOnlyItsNewestLines) {
    testsupport::LogCapture platform;
    auto& object = engine::GameObject::Create("Log");
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<LogToScreen>();
    Frames(1);
    const int logged = static_cast<int>(LogToScreen::MaxLines) + 50;
    for (int line = 1; line <= logged; ++line)
        engine::Log::Info(line == 7 ? "line 7\nwith a second line" : "line " + std::to_string(line));
    const std::string shown = text.text();
    EXPECT_EQ(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')), LogToScreen::MaxLines);
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "line " + std::to_string(logged)) << "the newest first";
    // The text ends in a line break. Searching back from two characters before the end skips that
    // break and finds the one in front of the last line.
    EXPECT_EQ(shown.substr(shown.rfind('\n', shown.size() - 2) + 1), "line 51\n") << "the oldest kept last";
    // The old text is already at the limit, and the new line brings a break of its own in addition
    // to the one that ends it.
    EXPECT_EQ(LogToScreen::PutFirst("a\nb", std::string(LogToScreen::MaxLines, '\n')).substr(0, 4), "a\nb\n")
        << "a line's own breaks count";
}

TEST_F(SmallComponentsTest, TheCacheIsTrimmedOnceTheDelayHasPassed) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("shell-cache-" + std::to_string(getpid()));
    fs::create_directories(folder);
    auto& client = engine::net::HttpClient::Instance();
    client.SetCache(
        std::make_unique<engine::net::HttpCache>(folder, std::chrono::hours(24 * 5000), 1u << 30));
    const fs::path old = folder / "old.cache";
    const fs::path fresh = folder / "fresh.cache";
    std::ofstream(old) << "old";
    std::ofstream(fresh) << "fresh";
    // Backdated to one day past the 1000-day limit. The other file keeps its present time and has
    // to survive the trim.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(24 * 1001));

    auto& component = engine::GameObject::Create("Cache").AddComponent<HttpCacheComponent>();
    component.CachePurgeDelay = 2;
    EXPECT_EQ(component.CacheBytes(), 52428800u) << "50 MB by default";
    Frames(30); // one second
    EXPECT_TRUE(fs::exists(old)) << "not before the delay";
    // With 30 frames to the second, this makes 75 frames or 2.5 seconds in all, which is past the
    // delay of 2.
    Frames(45);
    EXPECT_FALSE(fs::exists(old)) << "older than 1000 days";
    EXPECT_TRUE(fs::exists(fresh));

    // The client is shared by the whole process, so the cache is taken out before its folder is
    // deleted. Later tests would otherwise still have it.
    client.SetCache(nullptr);
    fs::remove_all(folder);
}

TEST_F(SmallComponentsTest, APulseShowsTheNextFrameEveryFrameAndIdlesWithoutFrames) {
    auto& object = engine::GameObject::Create("Pulse");
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::Image>();
    auto& pulse = object.AddComponent<Pulse>();
    // A name without a sheet leaves the frame list empty, and the frames run below show that the
    // component copes with that and sets no sprite.
    pulse.texture = "no-such-sheet";
    Frames(2);
    EXPECT_TRUE(pulse.frames.empty()) << "no sprites under that name";
    EXPECT_EQ(image.sprite(), nullptr);

    // The frames are added by hand after the start. Their different widths make it possible to
    // tell from the size which one is shown.
    for (int width : {10, 20, 30})
        pulse.frames.push_back(engine::Sprite::Create(engine::Texture::Create(width, 5)));
    std::vector<int> shown;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        // The position in the list identifies the frame. A sprite that is not in the list would
        // give 3, the list's size, and fail the comparison.
        shown.push_back(static_cast<int>(std::find(pulse.frames.begin(), pulse.frames.end(), image.sprite()) -
                                         pulse.frames.begin()));
    }
    // The pulse steps on before it shows, so the first picture is frame 1 and frame 0 comes only
    // after the wrap.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // The last step showed frame 0, which is 10 wide, so the rectangle follows each change of
    // sprite.
    EXPECT_EQ(rect.sizeDelta().x, 10.0f) << "the sprite's size";
    EXPECT_TRUE(Pulse::LoadSheet("../outside").empty()) << "a sheet name cannot leave the content";
}

TEST(PageModelKinds, TheCurrentPageIsTestedByItsKind) {
    PageModel model;
    EXPECT_FALSE(model.CurrentPageIsRaceSessionPage()) << "no page";
    // A plain page object has none of the specific kinds, so it answers no just as a missing page
    // does.
    model.CurrentPage = std::make_shared<PageVO>();
    EXPECT_FALSE(model.CurrentPageIsRaceSessionPage() || model.CurrentPageIsHomePage()) << "a loaded page";
    model.CurrentPage = std::make_shared<RaceSessionPageVO>();
    EXPECT_TRUE(model.CurrentPageIsRaceSessionPage());
    EXPECT_FALSE(model.CurrentPageIsPracticeSessionPage());
    model.CurrentPage = std::make_shared<SectionPageVO>();
    EXPECT_TRUE(model.CurrentPageIsSectionPage());
    EXPECT_FALSE(model.CurrentPageIsContentPage());
}

} // namespace
