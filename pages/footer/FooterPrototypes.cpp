/*
 * Builds the footer view's object tree in code and registers the builder under the view's
 * prototype name. The overlay and transport come first, then the bar, the toaster, the new-updates
 * button and the two audio players. Parts are wired as they are made, through component pointers
 * captured by listeners, so the transport has to exist before the play button that calls it. Sizes
 * come from the theme, and the heights of the closed bar and toaster decide where the parts above
 * them sit.
 */
#include "pages/footer/FooterPrototypes.h"

#include "display/DisplayAssetTypes.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "pages/footer/FooterView.h"
#include "pages/footer/ScrubberTimelineComponent.h"
#include "pages/footer/TransportComponent.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "pages/footer/notifications/NotificationPrototypes.h"
#include "pages/footer/toaster/ToasterPrototypes.h"
#include "engine/audio/MediaPlayer.h"
#include "playback/audio/AudioSourceAudioOutput.h"
#include "playback/audio/StreamAudioOutput.h"
#include "playback/commentary/CommentaryPlayer.h"
#include "playback/teamradio/TeamRadioPlayer.h"
#include "ui/UI.h"
#include "ui/kit/LastSiblingComponent.h"
#include "ui/kit/OverlayComponent.h"
#include "ui/localisation/display/LocalisedText.h"

namespace Korvane::FooterPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Common::UI::Components::Common::LastSiblingComponent;
namespace Effects = Quillory::Sprigo::UI::Effects;
using Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText;

constexpr float FadeSeconds = 0.25f;
constexpr float PlayStateWidth = 96;
// Past the top of any page: the overlay dims everything above the footer bar.
constexpr float PageReach = 4096;

// Shows and hides with a fade; hidden, it stays enabled and lets clicks through.
void Fades(const Built& at) {
    at.Add<engine::CanvasGroup>();
    auto& in = at.Add<Effects::UIFadeIn>();
    in.Duration = FadeSeconds;
    in.PlayImmadiately = false; // the view's own visibility decides
    at.Add<Effects::UIExtendedFadeOut>().Duration = FadeSeconds;
}

// Made hidden: the fade in brings it up, and hidden it lets clicks through.
void StartsHidden(const Built& at) {
    // Call this after Fades, which adds the CanvasGroup that is used here.
    auto* group = at.object().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
}

// Makes a slider that only displays a value: the user cannot move it and it takes whole numbers.
// The slider resizes the Fill rect with its value, so the margins are put on the FillArea around
// it, where they stay fixed.
engine::Slider& SliderWithFill(const Built& at, std::string_view fillRole, Quillory::Sprigo::UI::Builder::Margins fill,
                               engine::Slider::Direction direction = engine::Slider::Direction::LeftToRight) {
    auto& slider = at.Add<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetWholeNumbers(true);
    slider.SetDirection(direction);
    Built area = at.Child("FillArea", Anchor::Fill, 0, fill);
    slider.SetFillRect(&area.Child("Fill", Anchor::Fill).Background(fillRole).rect());
    return slider;
}

template <class Timeline> Timeline& MarkerTimeline(const Built& at, std::string name, Anchor anchor, float height) {
    Built strip = at.Child(std::move(name), anchor, height).Row();
    // The flexible filler takes up the width that the markers in the row leave free.
    strip.Cell("Filler").Flexible().Add<LastSiblingComponent>();
    auto& timeline = strip.Add<Timeline>();
    // When no looks are found, the timeline keeps the Assets it was created with.
    if (auto looks = Display::CatalogueLooks::Get<Display::TimelineAssets>("looks-TimelineAssets"))
        timeline.Assets = looks->Assets;
    return timeline;
}

// Above the footer bar: the session axis with its markers, the live edge, the unrevealed part and
// the playback position the user drags.
TransportComponent& BuildTransport(const Built& footer) {
    const float bar = footer.theme().Size("bar");
    const float pad = footer.theme().Size("panel.padding");
    // The axis below is inset by pad at top and bottom, so the panel height of 2 * pad + 24 leaves
    // it exactly 24. The bottom margin lifts the panel above both the bar and the collapsed
    // toaster.
    Built panel = footer.Child("Transport", Anchor::BottomBar, 2 * pad + 24,
                               {.bottom = bar + footer.theme().Size("toaster.collapsed")})
                        .Background("surface");
    Fades(panel);
    StartsHidden(panel);
    auto& transport = panel.Add<TransportComponent>();

    Built axis = panel.Child("Axis", Anchor::Fill, 0, {.left = 2 * pad, .right = 2 * pad, .top = pad, .bottom = pad});
    // The position slider sits on this same object, so the axis picture has to take raycasts for
    // presses along its whole length to reach the slider.
    axis.Background("raised").object().GetComponent<engine::Image>()->SetRaycastTarget(true);
    // Of the axis's 24, the insets of 7 leave 10 for the markers: the upper strip takes 7 and the
    // lower one 2, with 1 between them. Changing one of these heights means checking the others.
    Built container = axis.Child("Timeline", Anchor::Fill, 0, {.top = 7, .bottom = 7});
    container.Add<TimelineContainerComponent>();
    transport.timeline = &MarkerTimeline<ScrubberTimelineComponent>(container, "TrackStatus", Anchor::TopBar, 7);
    MarkerTimeline<ScrubberRaceControlFlagTimelineComponent>(container, "SessionStatus", Anchor::BottomBar, 2);

    transport.RealTimeSlider = &SliderWithFill(axis.Child("RealTime", Anchor::Fill), "text.secondary", {.top = 22});
    // This one fills from the right end, so a growing value covers the axis from its end
    // backwards, while the real-time line grows from the left.
    transport.TimelineSlider = &SliderWithFill(axis.Child("Unrevealed", Anchor::Fill), "scrubber.unrevealed", {},
                                               engine::Slider::Direction::RightToLeft);

    // The slider the user drags is made without SliderWithFill, which would switch off
    // interaction. It has a handle and no fill.
    auto& position = axis.Add<engine::Slider>();
    position.SetWholeNumbers(true);
    Built area = axis.Child("HandleArea", Anchor::Fill);
    // The slider sets the handle's horizontal anchors to one point, so the insets of -8 make it 16
    // wide, centred on the value. Insets of 4 leave 16 of the axis's 24 in height, which makes the
    // knob square.
    Built handle = area.Child("Handle", Anchor::Fill, 0, {.left = -8, .right = -8, .top = 4, .bottom = 4});
    handle.Picture("kit/knob", "text.primary").SetPreserveAspect(false);
    position.SetHandleRect(&handle.rect());
    transport.CurrentTimeSlider = &position;
    // The listeners keep a pointer to the transport. It sits on the panel that holds this slider,
    // so the two belong to the same tree.
    auto* target = &transport;
    position.onBeginDrag.AddListener([target] { target->HandleSliderBeginDrag(); });
    position.onEndDrag.AddListener([target] { target->HandleSliderEndDrag(); });
    position.onValueChanged.AddListener([target](float) {
        if (target->Scrubbing())
            target->HandleSliderDrag();
        else
            target->Invalidate(); // a tap without a drag does not seek: back to the clock's time
    });
    return transport;
}

// Dims the page behind the open toaster and the paused transport. Taps pass through it: the page stays
// usable while playback is paused.
void BuildOverlay(const Built& footer) {
    // A negative inset reaches outwards: the top edge lies 4096 above the footer's own, while the
    // other three sides match the footer.
    Built overlay = footer.Child("Overlay", Anchor::Fill, 0, {.top = -PageReach});
    overlay.Background("scrim").Get<engine::Image>().SetRaycastTarget(false);
    overlay.Add<engine::Button>();
    Fades(overlay);
    StartsHidden(overlay);
    overlay.Add<Common::UI::Components::Common::OverlayComponent>();
}

LocalisedText& PlayStateText(const Built& label) {
    auto& text = label.Add<LocalisedText>();
    // Setting the bundle here lets callers give a resource key alone.
    text.SetResourceBundle("Components");
    return text;
}

// The clock's state beside the play button; its list opens upwards over the page, one row a state.
void BuildPlayState(const Built& strip) {
    Built cell = strip.Cell("PlayState", PlayStateWidth, strip.theme().Size("bar"));
    cell.HitBackground("surface");
    auto& dropdown = cell.Add<engine::Dropdown>();
    std::vector<std::string> names;
    // Counts up from 0 until NameOf gives nullptr, so the options follow the name table and a
    // state added there gets its row without a change here.
    for (int i = 0; const char* name = PlayStateDropdown::NameOf(static_cast<PlayState>(i)); ++i) names.emplace_back(name);
    dropdown.AddOptions(names);
    dropdown.itemHeight = strip.theme().Size("control.height");
    // The list is as tall as all its rows and is moved up by the same amount, so its lower edge
    // meets the cell's top. With 6 names and an item height of 30, it is 180 high and starts 180
    // above the cell.
    Built list = cell.Child("List", Anchor::TopBar, dropdown.itemHeight * static_cast<float>(names.size()),
                            {.top = -dropdown.itemHeight * static_cast<float>(names.size())});
    // This object is only the template for the opened list, so it stays switched off.
    list.object().SetActive(false);
    dropdown.templateRect = &list.rect();
    // The prefab body runs later, when rows are made, so it captures a pointer to the component
    // and none of this function's locals by reference.
    auto* options = &dropdown;
    dropdown.itemPrefab = engine::Prefab("PlayStateItem", [options](engine::GameObject& root) {
        Built item(root);
        item.Size(0, options->itemHeight).HitBackground("raised");
        auto& row = item.Add<engine::DropdownItem>();
        row.toggle = &item.Add<engine::Toggle>();
        row.toggle->graphic = &item.Child("Chosen", Anchor::LeftColumn, 3).Background("accent").Get<engine::Image>();
        // Items are made in option order: the row's place names its state.
        const auto index = static_cast<size_t>(root.GetSiblingIndex());
        Built label = item.Child("Label", Anchor::Fill, 0, {.left = 12});
        label.Label("", "button");
        // A row whose place lies beyond the options keeps its empty label.
        if (index < options->options().size())
            PlayStateText(label).SetResourceKey(PlayStateDropdown::KeyPrefix + options->options()[index].text);
    });
    cell.Child("Chevron", Anchor::RightColumn, 12, {.right = 6}).Picture("icon/chevron", "text.secondary");
    Built caption = cell.Child("Caption", Anchor::Fill, 0, {.left = 4, .right = 20});
    auto& captionText = caption.Label("", "button");
    captionText.SetResizeTextForBestFit(true);
    // The caption shrinks to fit the narrow cell, down to 60 percent of its size: a font size of
    // 20 may go to 12.
    captionText.SetResizeTextLimits(captionText.fontSize() * 0.6f, captionText.fontSize());
    // PlayStateDropdown looks for the engine drop-down on its own object, so it has to be added to
    // this cell and not to a child.
    auto& chosen = cell.Add<PlayStateDropdown>();
    chosen.Caption = &PlayStateText(caption);
}

void BuildFooterView(engine::GameObject& root) {
    Built footer(root);
    auto& view = footer.Add<FooterView>();
    // What stays covered with the toaster closed: a bar of 48 and a collapsed toaster of 32 give
    // 80. FooterComponent::ClosedHeight passes this on when it is above 0.
    view.ClosedHeight = footer.theme().Size("bar") + footer.theme().Size("toaster.collapsed");
    // The view fades like its parts but is not made hidden here; FooterComponent hides it right
    // after spawning it.
    Fades(footer);
    BuildOverlay(footer);
    TransportComponent& transport = BuildTransport(footer);

    const float bar = footer.theme().Size("bar");
    Built strip = footer.Child("Bar", Anchor::Fill).Background("surface").Row();
    footer.Child("Edge", Anchor::TopBar, 1).Background("line");
    Built play = strip.Cell("PlayPause", bar, bar);
    auto* target = &transport;
    play.Add<engine::Image>().SetColor(footer.theme().Colour("surface"));
    // The button gets its clicks through this picture, so it has to be a raycast target.
    play.object().GetComponent<engine::Image>()->SetRaycastTarget(true);
    play.Add<engine::Button>().onClick.AddListener([target] { target->HandlePlayPauseButtonPressed(); });
    // The icon component skips references that are not set, so it can be added before its two
    // pictures exist.
    auto& icon = play.Add<PlayPauseIcon>();
    Built playIcon = play.Child("Play", Anchor::CentredBox, 24);
    playIcon.Picture("icon/play", "text.primary");
    Built pauseIcon = play.Child("Pause", Anchor::CentredBox, 24);
    pauseIcon.Picture("icon/pause", "text.primary");
    icon.PlayIcon = &playIcon.object();
    icon.PauseIcon = &pauseIcon.object();
    BuildPlayState(strip);
    strip.Cell("TaskBar").Flexible().Instantiate(Header::HeaderPrototypes::TaskBar);
    // The toaster stands on the bar and grows over the page; the new-updates button sits over its feed.
    footer.Child("Toaster", Anchor::Fill).Instantiate(Toaster::ToasterPrototypes::Container);
    // Starts 8 above the bar and the collapsed toaster, so it does not overlap them.
    footer.Child("NewUpdates", Anchor::BottomBar, 40, {.bottom = bar + footer.theme().Size("toaster.collapsed") + 8})
        .Instantiate(Notification::NotificationPrototypes::NewNotifications);
    // This child and the next have no height, as they only carry audio components. Being children,
    // they go when the footer view goes.
    Built radio = footer.Child("TeamRadioPlayer", Anchor::TopBar, 0);
    radio.Add<Audio::AudioSourceAudioOutput>();
    radio.Add<TeamRadio::TeamRadioPlayer>();
    Built commentary = footer.Child("CommentaryPlayer", Anchor::TopBar, 0);
    commentary.Add<engine::MediaPlayer>();
    commentary.Add<Audio::StreamAudioOutput>();
    commentary.Add<Commentary::CommentaryPlayer>();
}

} // namespace

// May be called more than once: the Contains check keeps the footer view's builder from being
// registered a second time.
void Register() {
    ScrubberTimelineEventComponent::RegisterPrototype();
    if (!PrototypeRegistry::Contains(FooterView::Prototype)) PrototypeRegistry::Register(FooterView::Prototype, BuildFooterView);
}

} // namespace Korvane::FooterPrototypes
