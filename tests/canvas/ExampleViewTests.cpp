// A screen built in code the way a view builds its own: a component that makes its objects in Awake
// from small components (a header, a scrolling list of rows laid out by a vertical group, a toggle),
// sets properties and lets the frame's layout and render steps do the rest.
#include "CanvasTestSupport.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

const Color Panel{0.1f, 0.1f, 0.14f, 1};
const Color Highlight{0.9f, 0.1f, 0.2f, 1};

// Anchors the new object to a fraction of its parent, then zeroes the size delta so that its rect
// is exactly the span between the anchors. Where both anchors share a coordinate the span is
// empty, and the caller gives that axis a size: {0, 1} to {1, 1} is a strip of no height along the
// top edge.
GameObject& Stretch(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    return object;
}

// The preferred width is what sizes the cell, because the row's group does not force its children
// to expand. The text is kept out of raycasts, so the pointer passes through it.
Text& Cell(GameObject& row, const char* name, float width, TextAnchor alignment) {
    GameObject& object = GameObject::Create(name, &row);
    RectOf(object);
    object.AddComponent<LayoutElement>().SetPreferredWidth(width);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(12);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// The list of drivers with their gaps; the toggle shows intervals instead.
class StandingsView : public UIBehaviour {
public:
    struct Row {
        Image* background;
        Text* position;
        Text* name;
        Text* gap;
    };
    // Filled by Awake, in order from the top. The toggle pointer is null until then too, but Show
    // reads it only inside its loop over the rows.
    std::vector<Row> rows;
    Toggle* intervalToggle = nullptr;
    ScrollRect* scroll = nullptr;

    // Stops at the shorter of the two lists, so rows without a driver keep the text they had. It
    // reads the toggle on each call; a changed toggle shows only once this is called again.
    void Show(const std::vector<std::pair<std::string, float>>& drivers) {
        for (std::size_t i = 0; i < rows.size() && i < drivers.size(); ++i) {
            // The condition is (isOn and i > 0), which also keeps drivers[i - 1] in range. For the
            // third driver at 4.25 behind one at 1.5, this gives 4.25 with the toggle off and 2.75
            // with it on.
            const float gap = intervalToggle->isOn() && i > 0 ? drivers[i].second - drivers[i - 1].second
                                                              : drivers[i].second;
            rows[i].position->SetText(Format("{0}", i + 1));
            rows[i].name->SetText(drivers[i].first);
            rows[i].gap->SetText(i == 0 ? "Leader" : Format("+{0:F3}", gap));
        }
    }
    // Repaints each row, so an earlier highlight is cleared. An index past the last row leaves
    // them all in the panel colour.
    void HighlightRow(std::size_t index) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].background->SetColor(i == index ? Highlight : Panel);
    }

protected:
    void Awake() override {
        GameObject& header = Stretch(gameObject(), "Header", {0, 1}, {1, 1});
        // With the pivot on the top edge, the height of 20 extends downwards into the view, not
        // above it.
        RectOf(header).SetPivot({0.5f, 1});
        RectOf(header).SetSizeDelta({0, 20});
        header.AddComponent<Image>().SetColor({0.2f, 0.2f, 0.3f, 1});
        GameObject& toggleObject = Stretch(header, "Interval", {1, 0}, {1, 1});
        // The pivot on the right edge makes the width of 20 extend to the left. In a view 200 by
        // 100 the toggle covers x 180 to 200 and y 80 to 100.
        RectOf(toggleObject).SetPivot({1, 0.5f});
        RectOf(toggleObject).SetSizeDelta({20, 0});
        toggleObject.AddComponent<Image>();
        intervalToggle = &toggleObject.AddComponent<Toggle>();

        GameObject& viewport = Stretch(gameObject(), "Viewport", {0, 0}, {1, 1});
        // Lowers only the top edge by 20, which leaves the header's strip free.
        RectOf(viewport).SetOffsetMax({0, -20});
        viewport.AddComponent<RectMask2D>();
        viewport.AddComponent<Image>().SetColor({0, 0, 0, 1});
        scroll = &viewport.AddComponent<ScrollRect>();
        scroll->horizontal = false;

        GameObject& content = Stretch(viewport, "Content", {0, 1}, {1, 1});
        // Pinned by its top edge, the content grows downwards when the fitter sets its height, and
        // the first row stays at the top.
        RectOf(content).SetPivot({0.5f, 1});
        auto& column = content.AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        column.SetSpacing(2);
        content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll->content = &RectOf(content);

        for (int i = 0; i < 8; ++i) {
            GameObject& row = GameObject::Create("Row", &content);
            RectOf(row);
            row.AddComponent<LayoutElement>().SetPreferredHeight(18);
            auto& background = row.AddComponent<Image>();
            background.SetColor(Panel);
            auto& cells = row.AddComponent<HorizontalLayoutGroup>();
            cells.SetPadding({4, 4, 0, 0});
            cells.SetChildForceExpandWidth(false);
            // Braces evaluate their elements from left to right, so the cells become children in
            // the order position, name, gap, which is also their order across the row. Their left
            // edges fall at 4, 24 and 114 after the padding.
            Row made{&background, &Cell(row, "Position", 20, TextAnchor::MiddleRight),
                     &Cell(row, "Name", 90, TextAnchor::MiddleLeft),
                     &Cell(row, "Gap", 60, TextAnchor::MiddleRight)};
            rows.push_back(made);
        }
    }
};

} // namespace

TEST_F(CanvasFixture, ViewBuiltInCodeLaysOutItsRowsAndAnswersItsToggle) {
    display->SetBackground(Color::black());
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& viewObject = Stretch(root, "Standings", {0, 0}, {1, 1});
    // Awake has to run within AddComponent, since the next calls already use the rows it makes.
    auto& view = viewObject.AddComponent<StandingsView>();
    const std::vector<std::pair<std::string, float>> drivers{
        {"Ardent", 0},   {"Bellamy", 1.5f}, {"Corvin", 4.25f}, {"Dalby", 9},
        {"Eskel", 9.5f}, {"Farrow", 12},    {"Gissing", 20},   {"Holt", 31}};
    view.Show(drivers);
    view.HighlightRow(1);
    Frame();

    // Rows stack from the top under the 20-unit header, 18 high with 2 between; cells share a row.
    EXPECT_EQ(RectOf(view.rows[0].background->gameObject()).worldRect(), Rect(0, 62, 200, 18));
    EXPECT_EQ(RectOf(view.rows[1].background->gameObject()).worldRect(), Rect(0, 42, 200, 18));
    EXPECT_EQ(RectOf(view.rows[2].gap->gameObject()).worldRect(), Rect(114, 22, 60, 18));
    EXPECT_EQ(view.rows[2].gap->layout()->text(), "+4.250");
    // The highlighted row is drawn in its colour; rows below the viewport are clipped away.
    EXPECT_EQ(display->device().ReadPixel(195, 100 - 50), Color32(Highlight));
    // Subtracting from 100 turns a height above the bottom into a pixel row counted from the top.
    // Height 70 lies in the first row (62 to 80), and x 195 is right of the last cell, which ends
    // at 174, so only the background is read.
    EXPECT_EQ(display->device().ReadPixel(195, 100 - 70), Color32(Panel));

    // The interval toggle, clicked through the event system, switches the gaps.
    struct Pointer : BaseInput {
        bool down = false, up = false;
        Vector2 mousePosition() const override { return {190, 90}; }
        bool mousePresent() const override { return true; }
        bool GetMouseButtonDown(int) const override { return down; }
        bool GetMouseButtonUp(int) const override { return up; }
    };
    auto pointer = std::make_shared<Pointer>();
    EventSystem::current()->SetInput(pointer);
    bool shown = false;
    view.intervalToggle->onValueChanged.AddListener([&](bool) {
        view.Show(drivers);
        shown = true;
    });
    pointer->down = true;
    Frame();
    // Press and release are given in separate frames. The flags hold until changed, so the press
    // is cleared before the release is reported.
    pointer->down = false;
    pointer->up = true;
    Frame();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(view.intervalToggle->isOn());
    // One more frame lets the strings set by the listener be laid out before they are read back.
    Frame();
    EXPECT_EQ(view.rows[2].gap->layout()->text(), "+2.750");
}
