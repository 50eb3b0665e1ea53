/*
 * Builds the page's edge pieces in code, with one function behind each registered name. Each
 * function fills the parent, adds backgrounds, child boxes, labels and icons, and attaches the
 * components that give the piece its behaviour. References that a component does not look up for
 * itself are assigned here. The task bar instantiates the mute and commentary pieces by name, so
 * both names must be registered by the time a bar is built.
 */
#include "pages/footer/header/HeaderPrototypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "pages/footer/header/CloseApplicationButton.h"
#include "pages/footer/header/CommentaryComponent.h"
#include "pages/footer/header/HeaderComponent.h"
#include "pages/footer/header/HeadingComponent.h"
#include "pages/footer/header/MuteToggleComponent.h"
#include "pages/footer/header/TaskBarComponent.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/UI.h"
#include "ui/animations/TintableImageComponent.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Korvane::Header::HeaderPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
namespace Inputs = Korvane::Common::UI::Components::Inputs;
using Korvane::Common::UI::Components::Animations::TintableImageComponent;

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// The masthead: the country (or its code) with the year over the session's name.
void MakeHeader(engine::GameObject& root) {
    FillParent(root);
    Built header(root);
    header.Add<HeaderComponent>();
    Built masthead = header.Child("Masthead", Anchor::Fill, 0, {.left = 12});
    masthead.Add<MastheadComponent>();
    // The heading shares the masthead's object, while the header component sits on the root and
    // finds the masthead among its children.
    auto& heading = masthead.Add<HeadingComponent>();
    heading.ShowFullCircuitName = true;
    heading.ShowSessionYear = true;
    auto& country = masthead.Child("Country", Anchor::TopBar, 24, {.top = 2}).Label("", "banner");
    // One line that shrinks on a narrow heading (a phone's), rather than a year wrapped out of sight.
    country.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    country.SetResizeTextForBestFit(true);
    // The text may shrink to 60% of its normal size: a 20-unit font can go down to 12, but never
    // grows past 20.
    country.SetResizeTextLimits(country.fontSize() * 0.6f, country.fontSize());
    // HeadingComponent does not search for its labels; left unassigned, they would simply not be
    // written.
    heading.CountryNameLabel = &country;
    heading.SessionTypeLabel = &masthead.Child("Session", Anchor::BottomBar, 18, {.bottom = 4}).Label("", "footnote");
}

// A square icon that closes the module.
void MakeCloseButton(engine::GameObject& root) {
    FillParent(root);
    Built button(root);
    // The background accepts raycasts so that the whole square takes the click, not just the icon.
    button.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    button.Add<engine::Button>();
    // The margin applies on every side, so a 48-unit square leaves a 20-unit icon.
    button.Child("Icon", Anchor::Fill, 0, Quillory::Sprigo::UI::Builder::Margins::All(14)).Picture("icon/close");
    // Goes on the same object as the button, because it looks for the button there and not among
    // the children.
    button.Add<CloseApplicationButton>();
}

void MakeCommentary(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    view.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    view.Add<engine::Button>();
    view.Child("Icon", Anchor::LeftColumn, 18, {.left = 8}).Picture("icon/commentary", "text.secondary");
    // The icon ends at 8 + 18 = 26, so a left margin of 32 leaves a gap of 6 before the name.
    view.Child("Name", Anchor::Fill, 0, {.left = 32, .right = 4}).Label("", "footnote").SetEllipsis(true);
    view.Add<CommentaryComponent>();
}

void MakeMuteToggle(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    const auto& theme = view.theme();
    view.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    view.Add<engine::Button>();
    view.Add<Inputs::SimpleButtonComponent>();
    // Sound shows at 0 (unmuted), the crossed speaker in the accent at 1 (muted).
    Built sound = view.Child("Sound", Anchor::CentredBox, 20);
    sound.Picture("icon/sound");
    auto& soundTint = sound.Add<TintableImageComponent>();
    soundTint.OffColour = theme.Colour("text.primary");
    // Both icons lie in the same centred box. Each is transparent at the end where the other is
    // coloured, so only one shows when the toggle rests at 0 or 1.
    soundTint.OnColor = engine::Color32(0, 0, 0, 0);
    Built muted = view.Child("Muted", Anchor::CentredBox, 20);
    muted.Picture("icon/muted");
    auto& mutedTint = muted.Add<TintableImageComponent>();
    mutedTint.OffColour = engine::Color32(0, 0, 0, 0);
    mutedTint.OnColor = theme.Colour("accent");
    auto& toggle = view.Add<Inputs::SimpleToggleComponent>();
    toggle.Duration = theme.Size("motion.toggle");
    // Relies on the button and toggle components added above, both of which it looks up on this
    // object.
    view.Add<MuteToggleComponent>();
}

// The task bar: a thin playback status line on top; commentary, mute and settings below.
void MakeTaskBar(engine::GameObject& root) {
    FillParent(root);
    Built bar(root);
    const float bar_ = bar.theme().Size("bar");
    bar.Background("surface");
    Built status = bar.Child("PlaybackStatus", Anchor::TopBar, 3);
    auto& slider = status.Add<engine::Slider>();
    Built track = status.Child("Track", Anchor::Fill).Background("line");
    // The slider shows its value by resizing this fill inside the track.
    slider.SetFillRect(&track.Child("Fill", Anchor::Fill).Background("accent").rect());
    // Display only: the status line does not respond to dragging.
    slider.SetInteractable(false);
    auto& statusComponent = status.Add<PlaybackStatusComponent>();
    // The top margin of 3 keeps the controls below the status line, which is 3 high.
    Built settings = bar.Child("Settings", Anchor::RightColumn, bar_, {.top = 3});
    settings.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    settings.Add<engine::Button>();
    settings.Child("Icon", Anchor::CentredBox, 20).Picture("icon/settings");
    settings.Add<Inputs::SimpleButtonComponent>();
    bar.Child("Mute", Anchor::RightColumn, bar_, {.right = bar_, .top = 3}).Instantiate(MuteToggle);
    // Columns are laid out from the right. With a bar size of 48, settings takes the last 48
    // units, mute the 48 before it, and commentary whatever is left after 96.
    bar.Child("Commentary", Anchor::Fill, 0, {.right = 2 * bar_, .top = 3}).Instantiate(Commentary);
    auto& taskBar = bar.Add<TaskBarComponent>();
    // Handed over directly, as the status component sits on a child and not on the bar itself.
    taskBar.playbackStatus = &statusComponent;
}

} // namespace

void Register() {
    RegisterOnce(Header, MakeHeader);
    RegisterOnce(Commentary, MakeCommentary);
    RegisterOnce(MuteToggle, MakeMuteToggle);
    RegisterOnce(TaskBar, MakeTaskBar);
    RegisterOnce(CloseButton, MakeCloseButton);
}

} // namespace Korvane::Header::HeaderPrototypes
