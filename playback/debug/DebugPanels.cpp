/*
 * Assembles the two debug panels from builder cells and hands each panel references to its
 * widgets. Build lays out a column and calls Frame once per panel; Frame creates the panel
 * component, its button, drop-down and slider, and binds the handlers. It returns the first row,
 * to which Build adds the rate labels that differ between the panels.
 */
#include "playback/debug/DebugPanels.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "playback/debug/TempPlaybackView.h"
#include "playback/debug/TempPlaybackView2.h"
#include "ui/builder/Built.h"

namespace Korvane::Debug::DebugPanels {

namespace {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

constexpr float PanelWidth = 344; // fits a phone's 360 units
constexpr float RowHeight = 28;

engine::Dropdown& StateDropdown(Built at) {
    at.Background("raised");
    engine::ConstructionScope scope; // its parts are in place when it wakes
    auto& dropdown = at.Add<engine::Dropdown>();
    dropdown.captionText = &at.Child("Caption", Anchor::Fill, 0, {.left = 6}).Label("", "cell");
    Built list = at.Child("List", Anchor::Fill);
    // Anchored to the drop-down's bottom edge with its pivot at the top, the list hangs below at
    // full width, 28 * 6 = 168 units high. It is switched off because it serves as the template.
    list.rect().SetAnchors({0, 0}, {1, 0});
    list.rect().SetPivot({0.5f, 1});
    list.rect().SetSizeDelta({0, RowHeight * 6});
    list.object().SetActive(false);
    dropdown.templateRect = &list.rect();
    dropdown.AddOptions(DebugPlaybackPanel::PlayStateNames());
    return dropdown;
}

engine::Slider& TimeSlider(const Built& at) {
    auto& slider = at.Add<engine::Slider>();
    // Insets of 10 above and below leave a bar 8 units high in a 28-unit row.
    Built track = at.Child("Track", Anchor::Fill, 0, {.top = 10, .bottom = 10}).Background("raised");
    slider.SetFillRect(&track.Child("Fill", Anchor::Fill).Background("accent").rect());
    return slider;
}

// A panel's frame, its first row (button and drop-down) and its slider row; answers the first row.
template <class Panel> Built Frame(const Built& column, const char* name, Panel*& panel) {
    // The 12 units beyond the two rows are the padding of 4 above and below and the gap of 4
    // between the rows: 68 in all.
    Built frame = column.Cell(name, PanelWidth, RowHeight * 2 + 12).Background("surface");
    frame.Column(4, {.left = 6, .right = 6, .top = 4, .bottom = 4});
    // Must be set before the button is made, since its lambda copies the pointer at that moment.
    panel = &frame.Add<Panel>();
    Built row = frame.Cell("Controls", 0, RowHeight).Row(4);
    panel->PlayPauseButton = &row.Cell("PlayPause", 70).Button("Play/Pause", [panel] { panel->HandlePlayPauseButtonPressed(); });
    panel->PlayStateDropdown = &StateDropdown(row.Cell("PlayState", 88));
    auto& slider = TimeSlider(frame.Cell("Time", 0, RowHeight));
    slider.onBeginDrag.AddListener(panel, &Panel::HandleSliderBeginDrag);
    slider.onEndDrag.AddListener(panel, &Panel::HandleSliderEndDrag);
    panel->PlaybackSlider = &slider;
    return row;
}

engine::Text& Rate(const Built& row, const char* name, float width) {
    return row.Cell(name, width).Label("", "footnote", engine::TextAnchor::MiddleRight);
}

} // namespace

void Build(engine::GameObject& canvas) {
    Built column = Built(canvas).Child("DebugPanels", Anchor::Fill);
    column.Column(8);
    column.rect().SetAnchors({0, 1}, {0, 1});
    column.rect().SetPivot({0, 1});
    column.rect().SetAnchoredPosition({8, -8});
    // Two frames of 68 and the gap of 8 make 144 units.
    column.rect().SetSizeDelta({PanelWidth, (RowHeight * 2 + 12) * 2 + 8});

    TempPlaybackView* rates = nullptr;
    Built first = Frame(column, "TempPlaybackView", rates);
    // The three labels just fit: 70 + 88 + 56 + 60 + 40 and four gaps of 4 make 330 of the 332
    // units inside the padding.
    rates->DataLabel = &Rate(first, "Data", 56);
    rates->FramesLabel = &Rate(first, "Frames", 60);
    rates->DrawTimeLabel = &Rate(first, "DrawTime", 40);

    TempPlaybackView2* smoothed = nullptr;
    Built second = Frame(column, "TempPlaybackView2", smoothed);
    smoothed->FPS = &Rate(second, "FPS", 60);
}

} // namespace Korvane::Debug::DebugPanels
