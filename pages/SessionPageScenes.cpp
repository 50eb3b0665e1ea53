/*
 * Registers the prototypes that session pages are built from, then one scene builder for each
 * session type. Registering builds no page: a builder runs when its scene is made, creates a root
 * object, puts the context on it, then the views, touch input, circuit map and canvas. The
 * builders share one reference to the current context, which Context() hands out.
 */
#include "pages/SessionPageScenes.h"

#include "display/DisplayAssetTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "map/cars/CarMarkerPrototypes.h"
#include "map/touch/TouchInputComponent.h"
#include "map/view/MapPrototypes.h"
#include "pages/footer/FooterPrototypes.h"
#include "pages/layout/OrientationView.h"
#include "pages/layout/PageScreenReader.h"
#include "pages/layout/ViewSwitcherComponent.h"
#include "pages/insights/InsightsViews.h"
#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/liveblog/LiveBlogPrototypes.h"
#include "pages/tracker/DriverTrackerNavigatorView.h"
#include "pages/tracker/DriverTrackerTabs.h"
#include "pages/navigators/PageNavBar.h"
#include "pages/page/SessionPageView.h"
#include "pages/settings/SettingsPopup.h"
#include "pages/tyrehistory/TyreHistoryView.h"
#include "pages/PagePlaceholders.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "pages/footer/toaster/ToasterPrototypes.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/builder/Built.h"

namespace Korvane {

namespace {

// Each scene builder overwrites this, so it refers to the page built last. It does not own the
// context, which is a component of the page's root object.
engine::Ref<SessionPageContext> pageContext;

// The page's canvas, scaled by the chosen viewport, and the switcher that keeps its layout.
void AddContent(engine::GameObject& root) {
    auto& canvas = engine::GameObject::Create("Canvas", &root);
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Halfway between following the width and following the height, so neither side alone decides
    // the scale against the 1280 by 720 reference.
    scaler.matchWidthOrHeight = 0.5f;
    Quillory::Sprigo::UI::Builder::Built(canvas)
        .Child("ViewSwitcher", Quillory::Sprigo::UI::Builder::Anchor::Fill)
        .Add<ViewSwitcherComponent>();
    // The live blog is handed the canvas itself, not the ViewSwitcher child.
    LiveBlogPrototypes::AddPageLiveBlog(canvas);
}

// C must derive from SessionPageContext, as its address is stored as one. The builder keeps the
// bare name pointer, so name has to outlive the registration, as a literal does.
template <class C> void RegisterPage(const char* name) {
    engine::SceneManager::RegisterScene(name, [name](engine::Scene&) {
        auto& root = engine::GameObject::Create(name);
        // The context goes on the root before the views and the touch component, so it is already
        // there when they are added.
        pageContext = engine::Ref<SessionPageContext>(&root.AddComponent<C>());
        root.AddComponent<SessionPageView>();
        root.AddComponent<PageScreenReader>();
        auto& touch = root.AddComponent<TouchInputComponent>();
        // The gesture host is created here and handed over at once, since the touch component
        // takes its host through this field.
        touch.gestureHost = engine::Ref<engine::GestureHost>(&root.AddComponent<engine::GestureHost>());
        // The circuit map lives as long as the page; the driver tracker's window shows it.
        Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(MapPrototypes::CircuitMapScene, &root);
        AddContent(root);
    });
}

} // namespace

void SessionPageScenes::Register() {
    // Prototypes go in ahead of the scenes because a scene builder instantiates some of them by
    // name, such as the circuit map, and they must be known by the time it runs.
    Display::RegisterDisplayAssetTypes();
    RegisterPageNavBarPrototypes();
    OrientationView::RegisterPrototype();
    MapPrototypes::Register();
    CarMarkerPrototypes::Register();
    FooterPrototypes::Register();
    SettingsPopup::Register();
    RegisterLeaderboardPrototypes();
    LiveBlogPrototypes::Register();
    RegisterInsightsPrototypes();
    RegisterDriverTrackerNavigatorPrototypes();
    RegisterDriverTrackerTabPrototypes();
    TyreHistoryView::RegisterPrototypes();
    RegisterPagePlaceholders();
    Toaster::ToasterPrototypes::Register();
    Header::HeaderPrototypes::Register();
    RegisterPage<PracticeSessionPageContext>("PracticeSessionPage");
    RegisterPage<QualifyingSessionPageContext>("QualifyingSessionPage");
    RegisterPage<RaceSessionPageContext>("RaceSessionPage");
}

SessionPageContext* SessionPageScenes::Context() {
    return pageContext.Get();
}

} // namespace Korvane
