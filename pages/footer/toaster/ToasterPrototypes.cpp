/*
 * Builds the toaster's object tree in code and registers it under the names its container and
 * others instantiate. MakeToaster places the root, adds the main component, and then has Title and
 * Strip build their parts and store the label and the title stack in that component. The order of
 * steps matters, since components find each other by searching their object and its children. The
 * container itself holds only the toaster's prototype name.
 */
#include "pages/footer/toaster/ToasterPrototypes.h"

#include "display/banners/BestLapPerformerComponent.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "pages/footer/header/WeatherItemRenderers.h"
#include "pages/footer/notifications/NotificationPrototypes.h"
#include "pages/footer/toaster/ToasterComponent.h"
#include "pages/footer/toaster/ToasterParts.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/UI.h"
#include "ui/localisation/display/LocalisedText.h"
#include "ui/navigation/ViewStack.h"

namespace Korvane::Toaster::ToasterPrototypes {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Component::Navigation::ViewStack;
using Quillory::Sprigo::UI::Component::Content::NavigatorContent;

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// The collapsed strip: the weather or the alert on the left, the circuit and the fastest lap on the
// right, the arrow at the end; a tap anywhere on it opens or closes the toaster.
void Strip(Built& toaster, ToasterComponent& component, float height) {
    Built strip = toaster.Child("Strip", Anchor::BottomBar, height);
    strip.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    // ToasterControlButton looks for a Button on its own object, so this one is added ahead of it.
    strip.Add<engine::Button>();
    strip.Add<ToasterControlButton>().control = ToasterControl::Toggle;
    strip.Child("Edge", Anchor::TopBar, 1).Background("line");
    // The widths to the right of the weather add up: the arrow takes 12 to 28 from the right edge,
    // the session block 36 to 200, and the collapsed view ends at 204, leaving a gap of 4.
    Built arrow = strip.Child("Arrow", Anchor::RightColumn, 16, {.right = 12});
    arrow.Picture("icon/chevron", "text.secondary");
    auto& state = arrow.Add<ToasterStateDisplayComponent>();
    // These replace the component's defaults, which turn the picture when open; here it is turned
    // by 180 degrees while collapsed and upright when open.
    state.CollapsedStateRotation = {0, 0, 180};
    state.ExpandedStateRotation = {0, 0, 0};
    Built right = strip.Child("Session", Anchor::RightColumn, 164, {.right = 36});
    component.CircuitNameLabel = &right.Child("Circuit", Anchor::TopBar, 16, {.right = 12, .top = 3})
                                      .Label("", "footnote", engine::TextAnchor::MiddleRight);
    Built banner = right.Child("BestLap", Anchor::BottomBar, 22, {.bottom = 3});
    banner.Add<Display::BestLapPerformerComponent>().Build();
    Built collapsed = strip.Child("Collapsed", Anchor::Fill, 0, {.right = 204});
    collapsed.Instantiate(Header::WeatherPrototypes::Weather);
    collapsed.Instantiate(Notification::NotificationPrototypes::Alert);
    // Anchoring to opposite corners with zero offsets makes the weather and the alert each fill
    // the strip's view area, whatever size their prototypes set. It must follow both Instantiate
    // calls, as it visits only the children present.
    for (auto* child : collapsed.object().children()) {
        auto& rect = engine::RectOf(*child);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
    }
    // The stack shares an object with CollapsedToasterComponent, which looks for it there and for
    // the two views among the children.
    collapsed.Add<ViewStack>();
    collapsed.Add<CollapsedToasterComponent>();
}

// The title while open: the circuit first (the stack's first view), the feed's title while open.
void Title(Built& toaster, ToasterComponent& component) {
    Built title = toaster.Child("Title", Anchor::TopBar, toaster.theme().Size("navbar"));
    title.Background("raised");
    Built circuit = title.Child("Circuit", Anchor::Fill, 0, {.left = 12});
    circuit.Add<NavigatorContent>();
    Built feedTitle = title.Child("FeedTitle", Anchor::Fill, 0, {.left = 12});
    // The label starts empty because its text comes from the localised resource set below.
    feedTitle.Label("", "banner");
    auto& text = feedTitle.Add<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText>();
    text.SetResourceBundle("Components");
    text.SetResourceKey("Components.Toaster.Title");
    feedTitle.Add<ToasterTitleComponent>();
    // SetIsExpanded selects the feed's title through this stack.
    component.titleViewStack = &title.Add<ViewStack>();
}

void MakeToaster(engine::GameObject& root) {
    auto& rect = engine::RectOf(root);
    Built toaster(root);
    const float height = toaster.theme().Size("toaster.collapsed");
    // Both vertical anchors sit at the bottom, so the height in sizeDelta is the real height,
    // which the toaster's tween relies on. The pivot at the bottom makes the panel grow upwards.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // Above the footer's bar: the expanded toaster grows from there to the top less its margin.
    const float bar = toaster.theme().Size("bar");
    rect.SetOffsetMin({0, bar});
    // With a bar of 56 and a strip of 44, the panel spans 56 to 100 when collapsed.
    rect.SetOffsetMax({0, bar + height});
    toaster.Background("background");
    // Added after the rect is placed, because the component takes its resting position from it.
    auto& component = toaster.Add<ToasterComponent>();
    // Replaces the default of -44, so that collapsing returns to the height set above.
    component.collapsedHeight = height;
    Title(toaster, component);
    // The feed fills what the title and the strip leave: in a panel 732 high, with a title of 48
    // and a strip of 44, it gets 640.
    toaster.Child("Feed", Anchor::Fill, 0, {.top = toaster.theme().Size("navbar"), .bottom = height})
        .Instantiate(Notification::NotificationPrototypes::Feed);
    Strip(toaster, component, height);
}

void MakeContainer(engine::GameObject& root) {
    FillParent(root);
    root.AddComponent<ToasterContainerComponent>().ToasterPrototype = Toaster;
}

} // namespace

void Register() {
    // The feed, alert and weather prototypes are instantiated while a toaster is built, so they
    // are registered along with it.
    Notification::NotificationPrototypes::Register();
    Header::WeatherPrototypes::Register();
    RegisterOnce(Toaster, MakeToaster);
    RegisterOnce(Container, MakeContainer);
}

} // namespace Korvane::Toaster::ToasterPrototypes
