// Where font files are found, and what a family with missing files still draws.
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Looking up an unknown family gives null, with no substitute font in its place, so a caller has
// to handle null itself.
TEST(Font, KnownFamiliesResolveAndUnknownOnesDoNot) {
    EXPECT_EQ(Font::Find("Roboto Condensed"), Font::Condensed());
    EXPECT_NE(Font::Find("DejaVu Sans"), nullptr);
    EXPECT_EQ(Font::Find("No Such Sans"), nullptr);
    EXPECT_TRUE(Font::Default()->HasCharacter(U'\u0141', FontStyle::BoldAndItalic)); // Ł
}

TEST(Font, TheFolderSettingIsLookedInFirst) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "timing-font-folder-test";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               folder / "Probe-Regular.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The folder is set through a static call, so it holds beyond this test's own fonts. It has to
    // be cleared again below, before the folder is deleted.
    Font::SetFolder(folder);
    // Neither path exists, so a face can only come from the folder, matched by file name:
    // Probe-Regular.ttf was copied there and Probe-Bold.ttf was not.
    Font probe("Probe", "/nonexistent/Probe-Regular.ttf", "/nonexistent/Probe-Bold.ttf", "", "");
    EXPECT_NE(probe.Face(FontStyle::Normal), nullptr);
    // A style whose file is missing draws with the family's regular face.
    EXPECT_EQ(probe.Face(FontStyle::Bold), probe.Face(FontStyle::Normal));
    Font::SetFolder({});
    std::filesystem::remove_all(folder);
}

TEST(Font, AFamilyWithoutFilesDrawsWithTheFallback) {
    auto missing = std::make_shared<Font>("Missing", "/nonexistent/a.ttf", "", "", "");
    // The font itself reports null. The substitution happens in the layout, whose glyphs carry the
    // DejaVu Sans face.
    EXPECT_EQ(missing->Face(FontStyle::Normal), nullptr);
    TextSettings settings;
    settings.font = missing;
    auto layout = TextLayout::Build("Box", settings);
    EXPECT_GT(layout->size().x, 10);
    ASSERT_EQ(layout->glyphs().size(), 3u);
    EXPECT_EQ(layout->glyphs()[0].face, Font::Find("DejaVu Sans")->Face(FontStyle::Normal));
}

} // namespace
} // namespace engine
