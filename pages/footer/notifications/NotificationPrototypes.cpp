/*
 * Builds the object trees for the notification cards, the feed, the alert view and the
 * new-notifications button, and registers each builder under its name. A card builder lays out
 * named children and then adds the renderer, which finds its parts by those names, so renaming a
 * child here cuts it off from its renderer. The feeds and the alert view hold prototype names, not
 * cards, and these must match the names used in Register. Full-size cards serve both the main feed
 * and the group cards, while the alert view uses the compact ones.
 */
#include "pages/footer/notifications/NotificationPrototypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "pages/footer/notifications/AccordionCardItemRenderer.h"
#include "pages/footer/notifications/AlertComponent.h"
#include "pages/footer/notifications/NotificationCardItemRenderer.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "pages/footer/notifications/NumberOfNewNotificationsComponent.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/UI.h"
#include "ui/data/VerticalDataGroupByTime.h"

namespace Korvane::Notification::NotificationPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Builder::Margins;
using Quillory::Sprigo::UI::Component::Data::VerticalDataGroupByTime;

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// The width a full-size team-radio card sets aside for the button. The button itself takes 4 less,
// 36, which leaves a gap between it and the text.
constexpr float PlayButtonWidth = 40;

// A team-radio card's play control, left of the time: the button with its play, pause and loading
// icons, and the seconds played as a thin bar along the card's foot.
void PlayControl(Built& surface, float right) {
    Built button = surface.Child("PlayPause", Anchor::RightColumn, PlayButtonWidth - 4, {.right = right, .top = 12, .bottom = 12});
    // The background has to be a raycast target for the button to receive presses.
    button.Background("surface").object().GetComponent<engine::Image>()->SetRaycastTarget(true);
    button.Add<engine::Button>();
    button.Child("PlayIcon", Anchor::CentredBox, 20).Picture("icon/play", "text.primary");
    // Pause and loading start inactive, so only the play icon shows until the renderer changes the
    // state.
    button.Child("PauseIcon", Anchor::CentredBox, 20).Picture("icon/pause", "text.primary").gameObject().SetActive(false);
    button.Child("Loading", Anchor::CentredBox, 20).Picture("icon/loading", "text.secondary").gameObject().SetActive(false);
    // The bar starts at 44, the same left inset as the card's text, and ends at the inset passed
    // in for the time column.
    Built bar = surface.Child("TrackProgress", Anchor::BottomBar, 3, {.left = 44, .right = right, .bottom = 4});
    bar.Background("line");
    auto& slider = bar.Add<engine::Slider>();
    // The slider is for display only: the user can't drag it to seek.
    slider.SetInteractable(false);
    Built fill = bar.Child("FillArea", Anchor::Fill).Child("Fill", Anchor::Fill).Background("text.primary");
    slider.SetFillRect(&fill.rect());
    // Sets the empty starting value without raising a change event.
    slider.SetValueWithoutNotify(0);
}

// A card: the accent edge, the kind's icon in its colour, title over message, time over lap.
// Compact (an alert) fills the collapsed strip.
template <class Renderer> engine::Prefab::Builder Card(const char* icon, bool compact) {
    // The builder runs after Card has returned, so both values are captured by copy. For the icon
    // that copies just the pointer, which is why callers pass string literals.
    return [icon, compact](engine::GameObject& root) {
        Built card(root);
        const auto& theme = card.theme();
        // An alert takes the size of its parent, while a feed card has the theme's card height.
        if (compact) {
            FillParent(root);
        } else {
            card.Size(0, theme.Size("card.height"));
        }
        Built surface = card.Child("Surface", Anchor::Fill, 0, compact ? Margins{} : Margins{.left = 8, .right = 8, .top = 2, .bottom = 2});
        surface.Background("raised");
        surface.Child("Accent", Anchor::LeftColumn, theme.Size("card.accent")).Background("line");
        surface.Child("Marker", Anchor::LeftColumn, 20, {.left = 14}).Picture(icon, "text.secondary");
        // An alert leaves out the time and lap: it is news now, and the strip is narrow on a phone.
        const float right = compact ? 8 : 72;
        // Known at compile time from the renderer type, so the other kinds share this template
        // without a play control. A team-radio alert has the same renderer but no control, which
        // works because the renderer treats those parts as optional.
        constexpr bool playable = std::is_same_v<Renderer, TeamRadioCardItemRenderer>;
        if (playable && !compact) PlayControl(surface, right);
        // The text's right inset is 8 for an alert, 72 for a full-size card and 72 + 40 = 112 for
        // a full-size team-radio card, so the text stops before the button.
        const float bodyRight = playable && !compact ? right + PlayButtonWidth : right;
        Built body = surface.Child("Body", Anchor::Fill, 0, {.left = 44, .right = bodyRight});
        // The message begins where the 20-high title ends: 3 + 20 = 23 in an alert, 8 + 20 = 28 in
        // a full-size card. Both start empty and are cut with an ellipsis when too long.
        auto& title = body.Child("Title", Anchor::TopBar, 20, {.top = compact ? 3.0f : 8.0f}).Label("", "driver");
        title.SetEllipsis(true);
        auto& message =
            body.Child("Message", Anchor::Fill, 0, {.top = compact ? 23.0f : 28.0f, .bottom = 2}).Label("", "footnote", engine::TextAnchor::UpperLeft);
        message.SetEllipsis(true);
        if (!compact) {
            // Time takes 8 to 28 from the top and lap starts at 30, so the two lines don't touch.
            // An alert has neither child, and the renderer accepts that.
            Built when = surface.Child("When", Anchor::RightColumn, right - 8, {.right = 10});
            when.Child("Time", Anchor::TopBar, 20, {.top = 8}).Label("", "cell", engine::TextAnchor::MiddleRight);
            when.Child("Lap", Anchor::TopBar, 16, {.top = 30}).Label("", "footnote", engine::TextAnchor::MiddleRight);
        }
        // The renderer goes on last, when all the children it looks up by name are in place.
        card.Add<Renderer>();
    };
}

// The small feed of a group's notifications, newest first.
void AccordionBody(Built& body) {
    body.Column(0, {.left = 8});
    // The data group and the feed sit on the same object, and the feed gets a pointer to the group
    // because it doesn't search for one.
    auto& group = body.Add<VerticalDataGroupByTime>();
    group.SetAlignment(Quillory::Sprigo::UI::Component::Data::AlignOrder::Ascending);
    auto& feed = body.Add<AccordionFeedComponent>();
    feed.feedContentDataGroup = &group;
    feed.TeamRadioCardItemRendererPrototype = TeamRadioCard;
    feed.OtherRCMCardItemRendererPrototype = OtherRCMCard;
    feed.DRSRCMCardItemRendererPrototype = DRSRCMCard;
    feed.FlagRCMCardItemRendererPrototype = FlagRCMCard;
    feed.SafetyCarRCMCardItemRendererPrototype = SafetyCarRCMCard;
}

template <class Renderer> void AccordionCard(engine::GameObject& root) {
    Built card(root);
    const auto& theme = card.theme();
    // Header and body are stacked in a column: the header has a fixed height, and the body below
    // it holds the group's cards.
    card.Column();
    Built header = card.Child("Header", Anchor::InLayout).Size(0, theme.Size("control.height"));
    // The button covers the whole header, and its background must take raycasts for a press
    // anywhere on the row to count.
    header.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    header.Add<engine::Button>();
    header.Child("Title", Anchor::Fill, 0, {.left = 12, .right = 120}).Label("", "banner");
    header.Child("Count", Anchor::RightColumn, 96, {.right = 40}).Label("", "footnote", engine::TextAnchor::MiddleRight);
    // The chevron spans 14 to 30 from the right edge and the count ends at 40, which leaves 10
    // between them.
    header.Child("Chevron", Anchor::RightColumn, 16, {.right = 14}).Picture("icon/chevron", "text.secondary");
    Built body = card.Child("Body", Anchor::InLayout);
    AccordionBody(body);
    card.Add<Renderer>();
}

void FeedView(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    Built content = view.ScrollList("Scroll", {}, 4);
    auto& group = content.Add<VerticalDataGroupByTime>();
    // The feed looks for the ScrollRect on its own object, so it is added to the content's parent
    // and not to the content, which carries the data group.
    auto& feed = content.object().parent()->AddComponent<NotificationFeedComponent>();
    feed.feedContentDataGroup = &group;
    feed.RaceAccordionCardItemRendererPrototype = RaceAccordionCard;
    feed.QualifyingAccordionCardItemRendererPrototype = QualifyingAccordionCard;
    feed.TeamRadioCardItemRendererPrototype = TeamRadioCard;
    feed.OtherRCMCardItemRendererPrototype = OtherRCMCard;
    feed.DRSRCMCardItemRendererPrototype = DRSRCMCard;
    feed.FlagRCMCardItemRendererPrototype = FlagRCMCard;
    feed.SafetyCarRCMCardItemRendererPrototype = SafetyCarRCMCard;
}

void AlertView(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    // The data group is put on the same object ahead of the alert component and, unlike in the
    // feeds, isn't assigned to a field.
    view.Add<Quillory::Sprigo::UI::Component::Data::DataGroup>();
    auto& alert = view.Add<AlertComponent>();
    alert.TeamRadioAlertPrototype = TeamRadioAlert;
    alert.OtherRCMAlertPrototype = OtherRCMAlert;
    alert.DRSRCMAlertPrototype = DRSRCMAlert;
    alert.FlagRCMAlertRendererPrototype = FlagRCMAlert;
    alert.SafetyCarRCMAlertPrototype = SafetyCarRCMAlert;
}

void NewNotificationsButton(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    Built contents = view.Child("Contents", Anchor::CentredBox, 200, {}, 32);
    contents.Background("accent").Get<engine::Image>().SetRaycastTarget(true);
    auto& button = contents.Add<engine::Button>();
    auto& text = contents.Child("Text", Anchor::Fill).Label("", "button", engine::TextAnchor::MiddleCenter);
    // The counter sits on the root and is given the box, the button and the label as pointers, so
    // it doesn't depend on the names of these children.
    auto& counter = view.Add<NumberOfNewNotificationsComponent>();
    counter.contents = &contents.object();
    counter.button = &button;
    counter.buttonText = &text;
}

} // namespace

void Register() {
    // Each card kind is registered twice with the same renderer and icon, and only the flag
    // differs: false for the full-size card, true for the alert. A new kind needs both entries, as
    // well as its class in the feeds' maps.
    RegisterOnce(TeamRadioCard, Card<TeamRadioCardItemRenderer>("icon/radio", false));
    RegisterOnce(OtherRCMCard, Card<RCMCardItemRenderer>("icon/info", false));
    RegisterOnce(DRSRCMCard, Card<DRSRCMCardItemRenderer>("icon/drs", false));
    RegisterOnce(FlagRCMCard, Card<FlagRCMCardItemRenderer>("icon/flag", false));
    RegisterOnce(SafetyCarRCMCard, Card<SafetyCarRCMCardItemRenderer>("icon/safety-car", false));
    RegisterOnce(TeamRadioAlert, Card<TeamRadioCardItemRenderer>("icon/radio", true));
    RegisterOnce(OtherRCMAlert, Card<RCMCardItemRenderer>("icon/info", true));
    RegisterOnce(DRSRCMAlert, Card<DRSRCMCardItemRenderer>("icon/drs", true));
    RegisterOnce(FlagRCMAlert, Card<FlagRCMCardItemRenderer>("icon/flag", true));
    RegisterOnce(SafetyCarRCMAlert, Card<SafetyCarRCMCardItemRenderer>("icon/safety-car", true));
    // Group cards have no compact form. These builders need no settings, so the functions are
    // passed directly.
    RegisterOnce(RaceAccordionCard, AccordionCard<RaceAccordionCardItemRenderer>);
    RegisterOnce(QualifyingAccordionCard, AccordionCard<QualifyingAccordionCardItemRenderer>);
    RegisterOnce(Feed, FeedView);
    RegisterOnce(Alert, AlertView);
    RegisterOnce(NewNotifications, NewNotificationsButton);
}

} // namespace Korvane::Notification::NotificationPrototypes
