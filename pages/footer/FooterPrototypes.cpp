#include "pages/footer/FooterPrototypes.h"

#include "display/DisplayAssetTypes.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "pages/footer/FooterView.h"
#include "pages/footer/ScrubberTimelineComponent.h"
#include "pages/footer/TransportComponent.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "pages/footer/notifications/NotificationPrototypes.h"
#include "pages/footer/toaster/ToasterPrototypes.h"
#include "playback/audio/AudioSourceAudioOutput.h"
#include "playback/teamradio/TeamRadioPlayer.h"
#include "ui/UI.h"
#include "ui/kit/LastSiblingComponent.h"

namespace Korvane::FooterPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Common::UI::Components::Common::LastSiblingComponent;
namespace Effects = Quillory::Sprigo::UI::Effects;

constexpr float FadeSeconds = 0.25f;

// Shows and hides with a fade; hidden, it stays enabled and lets clicks through.
void Fades(const Built& at) {
    at.Add<engine::CanvasGroup>();
    auto& in = at.Add<Effects::UIFadeIn>();
    in.Duration = FadeSeconds;
    in.PlayImmadiately = false; // the view's own visibility decides
    at.Add<Effects::UIExtendedFadeOut>().Duration = FadeSeconds;
}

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
    strip.Cell("Filler").Flexible().Add<LastSiblingComponent>();
    auto& timeline = strip.Add<Timeline>();
    if (auto looks = Display::CatalogueLooks::Get<Display::TimelineAssets>("looks-TimelineAssets"))
        timeline.Assets = looks->Assets;
    return timeline;
}

// Above the footer bar: the session axis with its markers, the live edge, the unrevealed part and
// the playback position the user drags.
TransportComponent& BuildTransport(const Built& footer) {
    const float bar = footer.theme().Size("bar");
    const float pad = footer.theme().Size("panel.padding");
    Built panel = footer.Child("Transport", Anchor::BottomBar, 2 * pad + 24,
                               {.bottom = bar + footer.theme().Size("toaster.collapsed")})
                        .Background("surface");
    Fades(panel);
    // Made hidden: the fade in brings it up.
    auto* group = panel.object().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    auto& transport = panel.Add<TransportComponent>();

    Built axis = panel.Child("Axis", Anchor::Fill, 0, {.left = 2 * pad, .right = 2 * pad, .top = pad, .bottom = pad});
    axis.Background("raised").object().GetComponent<engine::Image>()->SetRaycastTarget(true);
    Built container = axis.Child("Timeline", Anchor::Fill, 0, {.top = 7, .bottom = 7});
    container.Add<TimelineContainerComponent>();
    transport.timeline = &MarkerTimeline<ScrubberTimelineComponent>(container, "TrackStatus", Anchor::TopBar, 7);
    MarkerTimeline<ScrubberRaceControlFlagTimelineComponent>(container, "SessionStatus", Anchor::BottomBar, 2);

    transport.RealTimeSlider = &SliderWithFill(axis.Child("RealTime", Anchor::Fill), "text.secondary", {.top = 22});
    transport.TimelineSlider = &SliderWithFill(axis.Child("Unrevealed", Anchor::Fill), "scrubber.unrevealed", {},
                                               engine::Slider::Direction::RightToLeft);

    auto& position = axis.Add<engine::Slider>();
    position.SetWholeNumbers(true);
    Built area = axis.Child("HandleArea", Anchor::Fill);
    Built handle = area.Child("Handle", Anchor::Fill, 0, {.left = -8, .right = -8, .top = 4, .bottom = 4});
    handle.Picture("kit/knob", "text.primary").SetPreserveAspect(false);
    position.SetHandleRect(&handle.rect());
    transport.CurrentTimeSlider = &position;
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

void BuildFooterView(engine::GameObject& root) {
    Built footer(root);
    auto& view = footer.Add<FooterView>();
    (void)view;
    Fades(footer);
    TransportComponent& transport = BuildTransport(footer);

    const float bar = footer.theme().Size("bar");
    Built strip = footer.Child("Bar", Anchor::Fill).Background("surface").Row();
    footer.Child("Edge", Anchor::TopBar, 1).Background("line");
    Built play = strip.Cell("PlayPause", bar, bar);
    auto* target = &transport;
    play.Add<engine::Image>().SetColor(footer.theme().Colour("surface"));
    play.object().GetComponent<engine::Image>()->SetRaycastTarget(true);
    play.Add<engine::Button>().onClick.AddListener([target] { target->HandlePlayPauseButtonPressed(); });
    auto& icon = play.Add<PlayPauseIcon>();
    Built playIcon = play.Child("Play", Anchor::CentredBox, 24);
    playIcon.Picture("icon/play", "text.primary");
    Built pauseIcon = play.Child("Pause", Anchor::CentredBox, 24);
    pauseIcon.Picture("icon/pause", "text.primary");
    icon.PlayIcon = &playIcon.object();
    icon.PauseIcon = &pauseIcon.object();
    strip.Cell("TaskBar").Flexible().Instantiate(Header::HeaderPrototypes::TaskBar);
    // The toaster stands on the bar and grows over the page; the new-updates button sits over its feed.
    footer.Child("Toaster", Anchor::Fill).Instantiate(Toaster::ToasterPrototypes::Container);
    footer.Child("NewUpdates", Anchor::BottomBar, 40, {.bottom = bar + footer.theme().Size("toaster.collapsed") + 8})
        .Instantiate(Notification::NotificationPrototypes::NewNotifications);
    Built radio = footer.Child("TeamRadioPlayer", Anchor::TopBar, 0);
    radio.Add<Audio::AudioSourceAudioOutput>();
    radio.Add<TeamRadio::TeamRadioPlayer>();
}

} // namespace

void Register() {
    ScrubberTimelineEventComponent::RegisterPrototype();
    if (!PrototypeRegistry::Contains(FooterView::Prototype)) PrototypeRegistry::Register(FooterView::Prototype, BuildFooterView);
}

} // namespace Korvane::FooterPrototypes
