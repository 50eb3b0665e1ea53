// Runs the timing program and reads back what it drew: the start-up screen, headless and in a real
// window on a virtual X display.
#include "engine/core/PlayerLoop.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Shell.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

using testsupport::Shell;

// The process id in the name keeps test processes running side by side from overwriting each
// other's picture.
std::string TempPng(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".png"))
        .string();
}

// The distance is the sum of the three channel differences, and alpha is left out. With tolerance
// 12 a pixel that is off by 4 in every channel still counts, one off by 5 does not. The area's
// edges are cut to whole pixels, with the right and bottom ones excluded.
int CountNear(const Texture& texture, Rect area, Color32 colour, int tolerance) {
    int count = 0;
    for (int y = int(area.y); y < int(area.yMax()); ++y) {
        for (int x = int(area.x); x < int(area.xMax()); ++x) {
            const Color32 p = texture.GetPixel(x, y);
            if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The first screen, the loading page: dark background, its lighter progress track across the middle
// and the close bar along the bottom.
void ExpectStartupScreen(const std::string& path, int width, int height) {
    PlayerLoop loop;
    auto shot = TextureCache::Load(path);
    // A failed ASSERT leaves only this helper, so the calling test goes on and still removes its
    // file.
    ASSERT_TRUE(shot) << path;
    EXPECT_EQ(shot->width(), width);
    EXPECT_EQ(shot->height(), height);
    // A pixel near the corner stands for the background. The limit of 120 lies just under the
    // raised colour's sum of 36 + 40 + 51 = 127, so a corner painted in that colour would fail.
    const Color32 background = shot->GetPixel(5, 5);
    EXPECT_LT(background.r + background.g + background.b, 120);
    const float cx = width / 2.0f, cy = height / 2.0f;
    const Color32 raised{36, 40, 51, 255};
    // The counts are low limits rather than exact areas, which leaves room for text and rounded
    // edges. At 1280 x 720 the track is looked for in x 540 to 740 and y 210 to 510, and the bar
    // in the last 80 rows, since y counts down from the top in the picture.
    EXPECT_GT(CountNear(*shot, {cx - 100, cy - 150, 200, 300}, raised, 12), 100) << "the progress track";
    EXPECT_GT(CountNear(*shot, {0, height - 80.0f, static_cast<float>(width), 80}, raised, 12), 1000) << "the close bar";
}

} // namespace

TEST(ProgramScreen, HeadlessRunWritesTheStartupScreenAtTheAskedSize) {
    // One landscape and one portrait size, so a screen that ignored --size or swapped its sides
    // would fail.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 1200}}) {
        const std::string path = TempPng("headless");
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::string output = Shell(std::string(TIMING_PROGRAM) + " --headless --frames 3 --size " +
                                         size + " --screenshot " + path);
        // The program's own output is the failure message, as it is the best clue to why no
        // picture was written.
        ASSERT_TRUE(std::filesystem::exists(path)) << output;
        ExpectStartupScreen(path, width, height);
        std::filesystem::remove(path);
    }
}

TEST(ProgramScreen, APhoneRunTurnsTheScreenToPortrait) {
    const std::string path = TempPng("phone");
    const std::string output = Shell(std::string(TIMING_PROGRAM) +
                                     " --headless --frames 3 --dpi 480 --size 1920x1080 --orientation Portrait"
                                     " --screenshot " + path);
    ASSERT_TRUE(std::filesystem::exists(path)) << output;
    // Asked for 1920x1080 in portrait, the program must save the picture with its sides swapped.
    ExpectStartupScreen(path, 1080, 1920);
    std::filesystem::remove(path);
    // Values that make no sense must end the run with a failure, which is recognised by the text
    // in the output that Shell returns.
    for (const char* refused : {" --dpi 0", " --orientation sideways"})
        EXPECT_NE(Shell(std::string(TIMING_PROGRAM) + " --headless --frames 1" + refused).find("exit status not zero"),
                  std::string::npos)
            << refused;
}

TEST(ProgramScreen, OpensARealWindowOnAVirtualDisplay) {
    // The shell's command -v fails when the tool is absent, and the test is then skipped instead
    // of failing.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string path = TempPng("window");
    // SDL is told to use its software renderer, so no graphics hardware is needed, and -a lets
    // xvfb-run pick a free display number. No --size is passed: the window is expected to come out
    // at 1280x720, the same as the virtual screen.
    const std::string output = Shell("SDL_RENDER_DRIVER=software xvfb-run -a -s '-screen 0 1280x720x24' " +
                                     std::string(TIMING_PROGRAM) + " --frames 10 --screenshot " + path);
    EXPECT_NE(output.find("Window open: 1280x720 pixels"), std::string::npos) << output;
    EXPECT_NE(output.find("x11"), std::string::npos) << output;
    ASSERT_TRUE(std::filesystem::exists(path)) << output;
    ExpectStartupScreen(path, 1280, 720);
    std::filesystem::remove(path);
}
