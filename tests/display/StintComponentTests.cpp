// The stint badges: the look a stint's state and used flag choose (the special states' looks first,
// a real stint's compound or, for the best lap, its record; "UNKNOWN" when nothing matches), and the
// text each kind shows beside the badge, with and without a stint; a stint status in its colour.
#include "display/components/StintComponent.h"
#include "display/components/StintStatusComponent.h"
#include "engine/canvas/Text.h"
#include "engine/render/Display.h"
#include "shell/resources/tyres/TyresConfigModel.h"
#include "tests/framework/ContextTestSupport.h"
#include "ui/flashable/GradientAnimation.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace Korvane::Display;
using Korvane::Common::UI::Components::Animations::GradientAnimation;

namespace {

// A look whose text colour's red channel tells which it is.
template <class Look> std::shared_ptr<Look> LookNumbered(std::uint8_t number) {
    auto look = std::make_shared<Look>();
    // The red byte survives the trip through the label's float colour, so Shown can turn it back
    // into the number. The other channels are the same in each numbered look, which leaves red as
    // the one thing that tells two looks apart.
    look->TextColour = GradientAnimation::Constant(engine::Color32(number, 0, 0, 255));
    look->BackgroundColour = GradientAnimation::Constant(engine::Color32(0, 0, 0, 0));
    look->OverlayColour = look->TextColour;
    return look;
}
std::shared_ptr<Display::StintAsset> StintLook(std::string state, bool used, std::uint8_t number) {
    auto look = LookNumbered<Display::StintAsset>(number);
    look->State = std::move(state);
    look->IsUsed = used;
    return look;
}

// SetUp fills three lists of numbered looks, Badge makes a badge that shares them, and Shown
// refreshes a badge and reports the number and text it ended up with. A test then compares plain
// numbers instead of colours.
class StintComponentTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 320, .height = 200});
        context = &MakeContext("Page");
        Frames(1);
        // The numbers are unique across the three lists, so a wrong result also names the look
        // that was taken: 1 to 3 are special states, 10 to 12 compounds, 20 and 21 records. SOFT
        // has a look for an unused set only, which lets a used soft set test the fall back to
        // UNKNOWN.
        special->Assets = {StintLook("NODATA", false, 1), StintLook("UNKNOWN", false, 2), StintLook("KNOCKEDOUT", false, 3)};
        compounds->Assets = {StintLook("SOFT", false, 10), StintLook("MEDIUM", false, 11), StintLook("MEDIUM", true, 12)};
        auto overall = LookNumbered<BestStintAsset>(20);
        overall->RecordStatus = StreamFeeds::RecordStatus::OverallBest;
        auto personal = LookNumbered<BestStintAsset>(21);
        personal->RecordStatus = StreamFeeds::RecordStatus::PersonalBest;
        // The personal best stands first on purpose: a badge that took the first look with any
        // matching bit would give 21 for status 3, where the test expects 20.
        records->Assets = {personal, overall};
    }
    template <class C> C& Badge() {
        // The new object hangs below the page's object, and the reference returned does not own
        // the component. The lists are assigned after AddComponent, so a caller gets a badge that
        // has its looks but no stint yet.
        auto& component = engine::GameObject::Create("Badge", &context->gameObject()).AddComponent<C>();
        component.NonStintAssets = special;
        component.TyreAssets = compounds;
        // This has to be if constexpr: with a plain if, the assignment to RecordAssets would have
        // to compile for each badge type the template is used with.
        if constexpr (std::is_same_v<C, BestTimeStintComponent>) component.RecordAssets = records;
        return component;
    }
    // Which look the badge shows (its number) and its text.
    static std::pair<int, std::string> Shown(StintComponent& badge) {
        // The refresh is called directly, so the result does not depend on a frame having passed.
        // Tests of the end-of-frame update must therefore read the label themselves.
        badge.UpdateUI();
        auto* label = badge.FlashableComponent.Get()->Label.Get();
        // Rounding matters here: a channel such as 11/255 held as a float may come back slightly
        // under 11 after the multiplication, and a plain cast would cut it to 10, which is another
        // look's number.
        return {static_cast<int>(std::lround(label->color().r * 255)), label->text()};
    }

    std::shared_ptr<StintAssets> special = std::make_shared<StintAssets>();
    std::shared_ptr<StintAssets> compounds = std::make_shared<StintAssets>();
    std::shared_ptr<BestStintAssets> records = std::make_shared<BestStintAssets>();
    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
};

// Length "12", total "15", start "3" and the lap time all differ, so the text a badge shows tells
// which field it read. The status is a plain int, so that a test can pass a combined value such as
// 3.
Timing::StintVOPtr Stint(std::string state, std::string compound, bool used, int status = 0) {
    auto stint = Timing::StintVO::InstanceOf();
    stint->SetState(state).SetCompound(compound).SetUsed(used).SetStintLength("12").SetTyreTotal("15");
    stint->SetTyreStart("3").SetLapTimeBest("1:32.100");
    stint->SetRecordStatus(static_cast<StreamFeeds::RecordStatus>(status));
    return stint;
}

} // namespace

// A used medium set must give 12 and not 11, so the flag counts as well as the compound.
// KNOCKEDOUT gives 3 although its compound SOFT has a look, which shows that the state is tried
// before the compound.
TEST_F(StintComponentTest, TheStintsStateAndCompoundChooseTheLook) {
    struct Case {
        const char* what;
        Timing::StintVOPtr stint;
        int look;
        std::string text;
    } cases[] = {
        {"a new soft set", Stint("DEFAULT", "SOFT", false), 10, "12"},
        {"a used medium set", Stint("DEFAULT", "MEDIUM", true), 12, "12"},
        {"a used soft set without its own look: unknown", Stint("DEFAULT", "SOFT", true), 2, "12"},
        {"knocked out", Stint("KNOCKEDOUT", "SOFT", false), 3, "12"},
        {"a special state without a look: unknown", Stint("HIDDEN", "SOFT", false), 2, "12"},
        {"no stint: no data", nullptr, 1, "0"},
    };
    // Each case gets a fresh badge, so a look left over from the case before cannot make a wrong
    // choice pass.
    for (const Case& c : cases) {
        auto& badge = Badge<StintOnlyStintComponent>();
        badge.SetData(c.stint);
        EXPECT_EQ(Shown(badge), std::make_pair(c.look, c.text)) << c.what;
    }
}

TEST_F(StintComponentTest, EachKindShowsItsTextAndFollowsIt) {
    auto stint = Stint("DEFAULT", "SOFT", false);
    struct Case {
        const char* kind;
        StintComponent* badge;
        std::string withStint, without;
    } cases[] = {
        {"stint laps", &Badge<StintOnlyStintComponent>(), "12", "0"},
        {"laps on the set", &Badge<StintTotalStintComponent>(), "15", ""},
        {"lap fitted", &Badge<StartLapsStintComponent>(), "3", ""},
        {"badge alone", &Badge<TyreCompoundStintComponent>(), "", ""},
        {"best lap", &Badge<BestTimeStintComponent>(), "1:32.100", ""},
    };
    for (const Case& c : cases) {
        c.badge->SetData(stint);
        EXPECT_EQ(Shown(*c.badge).second, c.withStint) << c.kind;
    }
    // The stint is changed in place and SetData is not called again, so the new text can reach the
    // badges only because they follow the stint they were given.
    stint->SetStintLength("13").SetTyreTotal("16");
    Frames(1);
    // The label is read without Shown, because its UpdateUI call would refresh the text and hide a
    // badge that does not follow its stint.
    EXPECT_EQ(cases[0].badge->FlashableComponent.Get()->Label.Get()->text(), "13") << "follows at the end of the frame";
    EXPECT_EQ(cases[1].badge->FlashableComponent.Get()->Label.Get()->text(), "16");
    // The same badges now lose their stint, so this also checks that the old text goes away. Only
    // the stint laps badge falls back to "0"; the others become empty.
    for (const Case& c : cases) {
        c.badge->SetData(nullptr);
        EXPECT_EQ(Shown(*c.badge).second, c.without) << c.kind << " without a stint";
    }
}

TEST_F(StintComponentTest, ABestLapBadgeTakesItsRecordsLook) {
    struct Case {
        int status, look;
    } cases[] = {{1, 21}, {2, 20}, {3, 20}};
    // Status 3 is 1 and 2 together, and it must give the overall look 20, not the personal look
    // 21. The compound SOFT would give 10, so a record takes precedence over it.
    for (const Case& c : cases) {
        auto& badge = Badge<BestTimeStintComponent>();
        badge.SetData(Stint("DEFAULT", "SOFT", false, c.status));
        EXPECT_EQ(Shown(badge).first, c.look) << "record status " << c.status;
    }
}

TEST_F(StintComponentTest, AStintStatusShowsItsTextInItsColourAtTheEndOfTheFrame) {
    auto& status = engine::GameObject::Create("Status", &context->gameObject()).AddComponent<StintStatusComponent>();
    Frames(1);
    status.SetStintData("PIT").SetStintColour(engine::Color32(245, 197, 24, 255));
    // The setters alone must leave the text untouched; a write made straight away would fail here,
    // before the frame below runs.
    EXPECT_EQ(status.StintText.Get()->text(), "") << "not before the frame ends";
    Frames(1);
    EXPECT_EQ(status.StintText.Get()->text(), "PIT");
    // Both sides are compared as Color32 bytes, so tiny differences in the label's float channels
    // do not matter.
    EXPECT_EQ(engine::Color32(status.StintText.Get()->color()), engine::Color32(245, 197, 24, 255));
}

TEST_F(StintComponentTest, TheTyreConfigurationsListsAreTheLooksAndEachReplacedListIsTakenAtTheEndOfTheFrame) {
    auto model = std::make_shared<Korvane::TyresConfigModel>();
    // This local name hides the fixture's list of the same name. IsUsed keeps its default, which
    // has to match the unused stint given to the badge below. The numbers 30 and 31 occur in none
    // of the fixture's lists.
    const auto compounds = [](std::uint8_t number) {
        auto list = std::make_shared<Korvane::StintTyreAssets>();
        auto look = std::make_shared<Korvane::StintAsset>();
        look->State = "SOFT";
        look->TextColour = GradientAnimation::Constant(engine::Color32(number, 0, 0, 255));
        look->BackgroundColour = GradientAnimation::Constant(engine::Color32(0, 0, 0, 0));
        look->OverlayColour = look->TextColour;
        list->Assets = {look};
        return list;
    };
    model->SetStintTyreAssets(compounds(30));
    auto& object = engine::GameObject::Create("Badge", &context->gameObject());
    // The object stays inactive while the component is added and its fields are filled, so the
    // badge already has its model when activation starts it. TyreAssets is left alone, so the
    // compound looks have to come from the model.
    object.SetActive(false);
    auto& badge = object.AddComponent<StintOnlyStintComponent>();
    badge.NonStintAssets = special;
    badge.TyresConfigModel = model;
    object.SetActive(true);
    badge.SetData(Stint("DEFAULT", "SOFT", false));
    struct Case {
        const char* what;
        std::function<void()> change;
        int look;
    } cases[] = {
        {"the configuration's compounds", [] {}, 30},
        {"a replaced compound list", [&] { model->SetStintTyreAssets(compounds(31)); }, 31},
        {"a new list of the other states keeps the compounds",
         [&] { model->SetNonStintTyreAssets(std::make_shared<Korvane::NonStintTyreAssets>()); }, 31},
    };
    // The cases build on each other with one badge: the last one expects 31 because the second put
    // that list in place. Reordering them would change the expected numbers.
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        // Reading the label directly leaves the refresh to the frame; going through Shown would
        // make a replaced list appear even if the badge had not noticed it.
        const auto* label = badge.FlashableComponent.Get()->Label.Get();
        EXPECT_EQ(static_cast<int>(std::lround(label->color().r * 255)), c.look) << c.what;
    }
}
