// The race page lays itself out from the authored chain and shows the Laps tab: one line per car in
// row order, its texts those of the model's rows, following the next snapshot in the frame it
// arrives, at a desktop and a phone screen.
#include "PageFixture.h"
#include "display/grid/HeaderMultiCell.h"
#include "engine/canvas/Text.h"
#include "ui/navigation/NavBar.h"

using namespace pagetest;

namespace {

// The tests here open the race page, send it a timing snapshot and compare what the grid displays
// with the model's rows for the same snapshot. Cars() supplies the expected rows and
// CarLines(*Grid()) the displayed lines; the two are matched by index, so a wrong order fails as
// surely as a wrong text. Both tests call Open before Send, since the snapshot needs a page to
// arrive at. The helpers read the grid afresh on every call and keep nothing between calls.
class SessionPageGridTest : public PageTest {
protected:
    // Matches a component's whole text, so "+4.100" inside a longer string would not count.
    bool OnScreen(const std::string& text) const {
        auto texts = Grid()->gameObject().GetComponentsInChildren<engine::Text>();
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->text() == text; });
    }
    void ExpectLinesShowTheRows() const {
        const auto cars = Cars();
        const auto lines = CarLines(*Grid());
        // Ends this helper before the loop can index past the shorter list; the calling test
        // carries on.
        ASSERT_EQ(lines.size(), cars.size()) << "one line per car, separators left out";
        for (std::size_t i = 0; i < cars.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            const auto& car = *cars[i];
            EXPECT_EQ(CellText(*lines[i], "Grid.Header.Position"), std::to_string(car.Position()->PositionLabel()));
            EXPECT_EQ(CellText(*lines[i], "Grid.Header.Driver"), car.Position()->DriverLabel());
            // A phone shows the gap or the interval, switched by its header.
            const std::pair<const char*, std::string> switched[] = {{"Grid.Header.Gap", car.Gap()->Text()},
                                                                    {"Grid.Header.Interval", car.Interval()->Text()}};
            // A column that answers "(none)" is skipped, which lets one helper serve screens that
            // show both columns and screens that show one.
            for (const auto& [key, text] : switched)
                if (const auto shown = CellText(*lines[i], key); shown != "(none)") {
                    EXPECT_EQ(shown, text) << key;
                }
            EXPECT_EQ(CellText(*lines[i], "Grid.Header.LastLap"), car.LapTime()->Text());
        }
    }
    // Clicks the header that switches the interval column until the gap shows.
    void ShowTheGap() {
        // Two clicks at most, so a header that never brings up the gap ends the loop instead of
        // hanging it. Where the gap already shows, the body does not run and no switching header
        // is required.
        for (int clicks = 0; clicks < 2 && CellText(*CarLines(*Grid())[0], "Grid.Header.Gap") == "(none)"; ++clicks) {
            auto* header = Grid()->gameObject().GetComponentInChildren<Korvane::Display::HeaderMultiCell>();
            ASSERT_NE(header, nullptr) << "the phone switches interval and gap";
            header->HandleSimpleButtonOnClick();
            Frames(1);
        }
    }
};

} // namespace

TEST_F(SessionPageGridTest, EveryCarLineShowsItsRowsTextsAtEveryScreen) {
    struct Case {
        int width, height;
        // Pixels alone would mislead: the phone has 1080 by 1920 of them but at 480 dpi measures
        // 2.25 by 4 inches, while 1280 by 720 at 96 dpi is about 13.3 by 7.5.
        float dpi;
        const char* viewport;
    } cases[] = {{1280, 720, 96, "Application.Viewport.Desktop"}, {1080, 1920, 480, "Application.Viewport.Phone"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport);
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        Send(model_test::RaceSnapshot(12));
        ASSERT_NE(Grid(), nullptr);
        ASSERT_TRUE(configs->ViewportConfig());
        EXPECT_EQ(configs->ViewportConfig()->DisplayNameKey, c.viewport);
        ASSERT_EQ(Cars().size(), 12u);
        ExpectLinesShowTheRows();
        ShowTheGap();
        // Compared a second time because the click may have replaced the interval by the gap,
        // which the first pass then skipped.
        ExpectLinesShowTheRows();
        EXPECT_EQ(CellText(*CarLines(*Grid())[0], "Grid.Header.Driver"), "D1");
        EXPECT_EQ(CellText(*CarLines(*Grid())[3], "Grid.Header.Gap"), "+4.100");
        EXPECT_TRUE(OnScreen("+4.100")) << "the texts are on screen, not only in the view";
        for (auto* bar : Korvane::SessionPageScenes::Context()->gameObject().GetComponentsInChildren<
                 Quillory::Sprigo::UI::Component::Navigation::NavBar>())
            EXPECT_EQ(bar->gameObject().childCount(), 1) << bar->gameObject().name() << ": one controller a bar";
    }
    // Checked after the loop, so an error logged at either screen fails the test.
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

TEST_F(SessionPageGridTest, TheGridFollowsTheNextSnapshot) {
    Open("RaceSessionPage");
    Send(model_test::RaceSnapshot(12));
    auto next = model_test::RaceSnapshot(12);
    // Changes one car in an otherwise equal snapshot. That car is the fourth line, index 3, which
    // the same builder gives "+4.100", so "+9.900" can come only from the second Send.
    next->TimingDataRace->Lines.FindDerived("4")->GapToLeader = "+9.900";
    Send(next);
    EXPECT_EQ(CellText(*CarLines(*Grid())[3], "Grid.Header.Gap"), "+9.900");
    EXPECT_TRUE(OnScreen("+9.900"));
}
