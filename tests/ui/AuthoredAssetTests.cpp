// The conventions of authored assets: colours by theme role or value, sprites by catalogue key,
// gradients as stops and a curve, enums by name, prototypes by registered name; and a view asset of the
// catalogue built into a live tree.
#include "engine/assets/Addressables.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/json/Json.h"
#include "tests/support/LogCapture.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/look/Theme.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Quillory::Sprigo::UI;
using Authoring::AuthoredColour;
using Look::Theme;

// Holds one member of each authored kind, so a test can write just the one it is about. Anchor has
// a default because JSON that leaves it out must still read.
struct Probed {
    AuthoredColour Colour;
    Authoring::AuthoredSprite Sprite;
    Authoring::AuthoredGradient Gradient;
    Authoring::AuthoredPrototype RowPrototype;
    Builder::Anchor Anchor = Builder::Anchor::Fill;
};
// The reader knows members through this list, so a field added to the struct has to be named here
// as well.
BOOST_DESCRIBE_STRUCT(Probed, (), (Colour, Sprite, Gradient, RowPrototype, Anchor))

Probed Read(const std::string& text) {
    return engine::json::Deserialize<Probed>(text);
}

struct AuthoredAssetTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    // The current theme is static and may be left over from another test. Clearing it makes each
    // test start from the theme that Current() supplies when none is set.
    AuthoredAssetTests() { Theme::SetCurrent(nullptr); }
    // The registry outlives the test, and the registered builder refers to a local counter of one
    // test. Leaving it in place would let a later test call into a dead variable. This also runs
    // for tests that registered nothing.
    ~AuthoredAssetTests() override { Authoring::PrototypeRegistry::Unregister("DriverRow.Laps"); }
};

} // namespace

TEST_F(AuthoredAssetTests, TheCataloguesThemeGivesTheDesignsRoles) {
    const Theme& theme = Theme::Current();
    // Converting to Color32 compares whole bytes, so float rounding in the channels cannot fail
    // the check.
    EXPECT_EQ(engine::Color32(theme.Colour("background")), engine::Color32(0x0F, 0x11, 0x16, 0xFF));
    EXPECT_EQ(engine::Color32(theme.Colour("timing.dangerZone")), engine::Color32(0xE0, 0x3C, 0x31, 0x33));
    EXPECT_EQ(theme.Font("header").Size, 11);
    EXPECT_TRUE(theme.Font("header").UpperCase);
    EXPECT_EQ(theme.Size("grid.row"), 33);
    // Comes before the unknown role is asked for, to show that known roles log nothing.
    EXPECT_TRUE(log.lines.empty());

    // A role nobody authored names itself once and shows loudly.
    EXPECT_EQ(theme.Colour("no.such.role"), engine::Color::magenta());
    // Asks a second time for the same missing role, so the count of one proves that repeats stay
    // quiet.
    theme.Colour("no.such.role");
    EXPECT_EQ(log.Count(engine::LogType::Error, "no.such.role"), 1);
}

TEST_F(AuthoredAssetTests, ColoursReadARoleOrAValueAndRefuseBadHexWithTheirPath) {
    // Six hex digits get full alpha, and eight carry alpha last. Text without a # is looked up as
    // a theme role. Five digits, letters outside hex and a plain number must all fail the read.
    struct Case {
        const char* json;
        std::optional<engine::Color32> colour; // nothing: the read fails
    } cases[] = {
        {R"({"Colour": "#2ECC71"})", engine::Color32(0x2E, 0xCC, 0x71, 0xFF)},
        {R"({"Colour": "#E03C3133"})", engine::Color32(0xE0, 0x3C, 0x31, 0x33)},
        {R"({"Colour": "accent"})", engine::Color32(0xE1, 0x06, 0x00, 0xFF)},
        {R"({"Colour": "#2ECC7"})", std::nullopt},
        {R"({"Colour": "#GGGGGG"})", std::nullopt},
        {R"({"Colour": 12})", std::nullopt},
    };
    for (const auto& c : cases) {
        if (!c.colour) {
            // Caught by hand because the message matters too: it must name the member, so an
            // author can find the bad value. ADD_FAILURE covers a read that wrongly succeeds.
            try {
                Read(c.json);
                ADD_FAILURE() << c.json;
            } catch (const engine::json::JsonException& e) {
                EXPECT_NE(std::string(e.what()).find("Colour"), std::string::npos) << e.what();
            }
            continue;
        }
        EXPECT_EQ(engine::Color32(Read(c.json).Colour.Resolve()), *c.colour) << c.json;
    }
}

TEST_F(AuthoredAssetTests, GradientsFollowTheirCurveBetweenStopsAndEnumsReadByName) {
    // The stops are written in reverse, so evaluation may not rely on the order in the file.
    const Probed read = Read(R"({"Anchor": "TopBar", "Gradient": {"Curve": "Linear",
        "Stops": [{"Position": 1, "Colour": "#FFFFFFFF"}, {"Position": 0, "Colour": "#00000000"}]}})");
    EXPECT_EQ(read.Anchor, Builder::Anchor::TopBar);
    const Theme& theme = Theme::Current();
    EXPECT_EQ(engine::Color32(read.Gradient.Evaluate(0, theme)), engine::Color32(0, 0, 0, 0));
    // Half of 255 is 127.5, which rounds up to 128 in each channel, alpha included.
    EXPECT_EQ(engine::Color32(read.Gradient.Evaluate(0.5f, theme)), engine::Color32(128, 128, 128, 128));
    // A position beyond the last stop takes that stop's colour.
    EXPECT_EQ(engine::Color32(read.Gradient.Evaluate(2, theme)), engine::Color32(255, 255, 255, 255));

    // Both curve keys have the value 0, so even position 1 maps to 0 and gives the first stop.
    // This shows that the curve picks the place between the stops, not the raw position.
    const Probed eased = Read(R"({"Gradient": {"Curve": [{"Time": 0, "Value": 0}, {"Time": 1, "Value": 0}],
        "Stops": [{"Position": 0, "Colour": "surface"}, {"Position": 1, "Colour": "accent"}]}})");
    EXPECT_EQ(engine::Color32(eased.Gradient.Evaluate(1, theme)), engine::Color32(theme.Colour("surface")));

    // An empty stop list and an unknown curve name are refused while reading, so no such gradient
    // reaches Evaluate.
    EXPECT_THROW(Read(R"({"Gradient": {"Stops": []}})"), engine::json::JsonException);
    EXPECT_THROW(Read(R"({"Gradient": {"Stops": [{"Position": 0, "Colour": "accent"}], "Curve": "Bouncy"}})"),
                 engine::json::JsonException);
}

TEST_F(AuthoredAssetTests, MissingSpritesAndPrototypesNameThemselves) {
    // Unknown names do not fail the read, unlike a bad colour. They surface when resolved or
    // instantiated, as a null result and one logged error that quotes the name, so callers have to
    // handle null.
    const Probed read = Read(R"({"Sprite": "icon/nothing-here", "RowPrototype": "Nobody.Registered"})");
    EXPECT_EQ(read.Sprite.Resolve(), nullptr);
    EXPECT_EQ(read.RowPrototype.Instantiate(nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Sprite \"icon/nothing-here\" is not in the catalogue"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Prototype \"Nobody.Registered\" is not registered"), 1);

    const Probed present = Read(R"({"Sprite": "icon/chevron"})");
    EXPECT_NE(present.Sprite.Resolve(), nullptr);
}

TEST_F(AuthoredAssetTests, AViewAssetOfTheCatalogueBuildsALiveTreeFromPrototypesSpritesAndRoles) {
    int rowsMade = 0;
    // Must be registered before the view is instantiated, since prototypes are found by name at
    // that point. The builder counts its calls through a reference to rowsMade.
    Authoring::PrototypeRegistry::Register("DriverRow.Laps", [&](engine::GameObject& row) {
        ++rowsMade;
        engine::RectOf(row);
        row.SetName("Row");
    });
    const auto& catalog = engine::Addressables::Catalog();
    const auto entry = std::find_if(catalog.begin(), catalog.end(), [](const auto& e) { return e.Key == "view/example"; });
    // Stops before entry is dereferenced when the catalogue lacks the view.
    ASSERT_NE(entry, catalog.end());
    const auto asset = engine::json::FromJson<Authoring::ViewAsset>(
        engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry->File)));

    engine::GameObject& root = engine::GameObject::Create("Canvas");
    engine::RectOf(root).SetSizeDelta({360, 640});
    // The lookup wraps the key in angle brackets instead of translating it, so a label's text
    // shows both that it went through the lookup and which key it used.
    engine::GameObject& view = asset.Instantiate(root, [](const std::string& key) { return "<" + key + ">"; });
    // Runs one frame, so the checks below see the tree after the loop has handled it rather than
    // just as built.
    loop.Step(1.0 / 30);

    EXPECT_EQ(rowsMade, 3);
    auto* header = view.GetChild(0);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(engine::RectOf(*header).rect().height, 40);
    EXPECT_EQ(engine::Color32(header->GetComponent<engine::Image>()->color()),
              engine::Color32(Theme::Current().Colour("raised")));
    const auto* title = header->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "<Components.Example.Title>");
    const auto images = view.GetComponentsInChildren<engine::Image>();
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [](auto* image) { return image->sprite() != nullptr; }));
    // Missing sprites, roles and prototypes each log an error, so an empty list means that the
    // view's references were found.
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

namespace {

TEST_F(AuthoredAssetTests, AuthoredButtonsAndWrittenLabelsAreFoundByTheirNodeNames) {
    // Job is a label with no key and must come out as empty text. Close combines a button with a
    // label, so one node has to yield both the Button and a Text at or below it.
    const auto asset =
        engine::json::Deserialize<Authoring::ViewAsset>(R"({"Root": {"Name": "Page", "Children": [
        {"Name": "Panel", "Children": [{"Name": "Job", "Text": true, "Font": "footnote"}]},
        {"Name": "Close", "Anchor": "BottomBar", "Size": 48, "Button": true, "Label": "Key.Close"}]}})");
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    engine::GameObject& page =
        asset.Instantiate(root, [](const std::string& key) { return "<" + key + ">"; });
    loop.Step(1.0 / 30);

    // Job sits inside Panel, two levels under the page, so the search has to go deeper than direct
    // children.
    engine::GameObject* job = Authoring::ViewAsset::FindNode(page, "Job");
    ASSERT_NE(job, nullptr) << "found below a child";
    ASSERT_NE(job->GetComponent<engine::Text>(), nullptr) << "a label without a key";
    EXPECT_EQ(job->GetComponent<engine::Text>()->text(), "");
    engine::GameObject* close = Authoring::ViewAsset::FindNode(page, "Close");
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(close->GetComponentInChildren<engine::Text>()->text(), "<Key.Close>")
        << "the button shows its label";
    EXPECT_EQ(Authoring::ViewAsset::FindNode(page, "Nothing"), nullptr);

    // A missing entry gives null and one logged error rather than an exception.
    EXPECT_EQ(Authoring::ViewAsset::FromCatalogue("view/none"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "the catalogue has no entry \"view/none\""), 1);
    // These four keys must stay in the catalogue and keep parsing; renaming one there fails here.
    for (const char* key :
         {"view/loading.portrait", "view/loading.landscape", "view/error.portrait", "view/error.landscape"})
        EXPECT_NE(Authoring::ViewAsset::FromCatalogue(key), nullptr) << key;
}

} // namespace
