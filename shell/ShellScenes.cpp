/*
 * Builds the objects of each scene in callbacks given to the scene manager, so a scene's objects
 * are created only when it loads. Loading "Application" creates the long-lived root and stores its
 * context and bridge in two file-level references, which Context, Bridge and the overlay functions
 * read. The launcher and the debug panels hang under that root and cannot be built without it,
 * while the on-screen log stands on its own. The overlays share one canvas builder and are stacked
 * by sorting order: launcher 50, dialogs 100, debug panels 150, log 200.
 */
#include "shell/ShellScenes.h"

#include "engine/assets/Addressables.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Font.h"
#include "shell/ApplicationContext.h"
#include "shell/behaviours/HttpCacheComponent.h"
#include "shell/behaviours/Pulse.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/common/ApplicationConfigData.h"
#include "shell/common/PagesData.h"
#include "shell/error/ErrorView.h"
#include "shell/helpers/ConfirmationDialog.h"
#include "shell/helpers/FontPrecache.h"
#include "shell/helpers/OverrideBaseInput.h"
#include "shell/log/LogToScreen.h"
#include "playback/debug/DebugPanels.h"
#include "shell/loading/LoadingView.h"
#include "shell/orientation/AuthoredOrientationView.h"
#include "shell/resources/circuits/CircuitAssets.h"
#include "shell/resources/teams/TeamAssets.h"
#include "shell/resources/tyres/TyreAssets.h"
#include "shell/state/ApplicationStateInput.h"
#include "shell/stats/StatsView.h"
#include "startpages/dataconnection/DataConnectionContext.h"
#include "startpages/launcher/DevelopmentLaunchView.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/builder/Built.h"
#include "ui/kit/KitSwitches.h"
#include "ui/localisation/LocalisationAssets.h"
#include "ui/look/Theme.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Korvane {

namespace {

// Set while "Application" is being built. The launcher and the debug panels test it before they
// attach themselves to its object.
engine::Ref<ApplicationContext> rootContext;
// Remembers a call to ShowDebugPanels made before the root exists; the "Application" builder reads
// it. It is never set back to false, so building that scene again would show the panels again.
bool debugPanelsAsked = false;
engine::Ref<ShellBridge> rootBridge;

void NamedRoot(engine::Scene&, const char* name) {
    engine::GameObject::Create(name);
}

// Screen canvases are scaled like a phone 360 wide in portrait, one canvas unit a pixel in landscape.
float ScreenScale() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A 720 by 1280 screen gives 720 / 360 = 2, while 1280 by 720 gives 1. A square screen counts
    // as landscape.
    return width < height ? width / 360.0f : 1;
}

// Creates a root object with a canvas at the current screen scale. The scale is read once, at
// creation. The object has no parent yet, so a caller that needs it to outlive a scene load must
// attach it to the root or mark it itself.
engine::GameObject& ScreenCanvas(const char* name) {
    auto& root = engine::GameObject::Create(name);
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = ScreenScale();
    return root;
}

// The theme's text styles at the screen's scale, rendered into the glyph atlas before a page needs them.
void PrecacheThemeFonts(engine::GameObject& parent) {
    // The fonts and sizes are gathered as two separate lists without duplicates, since several
    // roles of the theme can share a family or a size.
    auto& precache = engine::GameObject::Create("FontPrecache", &parent).AddComponent<FontPrecache>();
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    for (const auto& [role, font] : theme.Fonts) {
        // The medium weight is looked up as a family of its own, so family "Example" with weight
        // "Medium" is searched as "Example Medium". Other weights use the plain family name.
        const std::string family = font.Weight == "Medium" ? font.Family + " Medium" : font.Family;
        // A family that is not found is skipped without an error, but the size of its role is
        // still added below.
        if (auto found = engine::Font::Find(family);
            found && std::find(precache.Fonts.begin(), precache.Fonts.end(), found) == precache.Fonts.end())
            precache.Fonts.push_back(std::move(found));
        // Sizes are in screen pixels, rounded to the nearest whole number: a size of 11 on a
        // portrait screen 540 wide is 11 * 1.5 = 16.5, which becomes 17. Rounding comes before the
        // duplicate check, so two sizes that round alike are stored once.
        const int size = static_cast<int>(std::lround(font.Size * ScreenScale()));
        if (std::find(precache.fontSizes.begin(), precache.fontSizes.end(), size) == precache.fontSizes.end())
            precache.fontSizes.push_back(size);
    }
    precache.fontStyles = {engine::FontStyle::Normal, engine::FontStyle::Bold};
}

// The event system reads the pointer through the override that hides it while it is over a native
// view; a system given another source (a test's) keeps it.
void OverridePointerInput() {
    auto* events = engine::EventSystem::current();
    // This compares the exact type, not the base class, so an override already installed by an
    // earlier call does not match and stays in place.
    if (events && typeid(events->input()) == typeid(engine::BaseInput))
        events->SetInput(std::make_shared<OverrideBaseInput>());
}

// Adds the view on a child that fills the canvas, leaving the root itself free for components such
// as a context.
template <class View> void AddPage(engine::GameObject& root, const char* name) {
    Quillory::Sprigo::UI::Builder::Built(root).Child(name, Quillory::Sprigo::UI::Builder::Anchor::Fill).Add<View>();
}

// The loading page follows its own connection model and the application's start-up. "Application"
// shows it too: a session launched there connects without passing through "Loading".
void LoadingPage() {
    auto& root = ScreenCanvas("Loading");
    // The context goes on the root before the view is created below it, so the view finds it
    // already there.
    root.AddComponent<DataConnectionContext>();
    AddPage<LoadingView>(root, "LoadingView");
}

} // namespace

void GoToApplication::Start() {
    engine::SceneManager::LoadScene("Application");
}

ApplicationContext* ShellScenes::Context() {
    return rootContext.Get();
}

ShellBridge* ShellScenes::Bridge() {
    return rootBridge.Get();
}

void ShellScenes::ShowDevelopmentLauncher(std::string token) {
    // The object's name is the "once" check, so renaming the canvas below means renaming it here
    // too. A call before the root exists is dropped and not remembered, unlike one to
    // ShowDebugPanels.
    if (!rootContext || engine::GameObject::Find("Launcher")) return;
    // Under the root context, which runs its launch.
    auto& canvas = ScreenCanvas("Launcher");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(50);
    canvas.SetParent(&rootContext->gameObject());
    auto page = Quillory::Sprigo::UI::Builder::Built(canvas).Child("LauncherView", Quillory::Sprigo::UI::Builder::Anchor::Fill);
    engine::ConstructionScope scope; // the token is in place before the screen wakes
    page.Add<DevelopmentLaunchView>().Token = std::move(token);
}

void ShellScenes::ShowDebugPanels() {
    // Set before the early return, because a call that comes too soon is carried out later by the
    // "Application" builder.
    debugPanelsAsked = true;
    if (!rootContext || engine::GameObject::Find("DebugPanelsCanvas")) return;
    // Under the root context, which injects the clock into them.
    auto& canvas = ScreenCanvas("DebugPanelsCanvas");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(150);
    canvas.SetParent(&rootContext->gameObject());
    Debug::DebugPanels::Build(canvas);
}

void ShellScenes::ShowLogOnScreen() {
    if (engine::GameObject::Find("LogOnScreen")) return;
    auto& canvas = ScreenCanvas("LogOnScreen");
    canvas.GetComponent<engine::Canvas>()->SetSortingOrder(200);
    // This canvas has no parent that survives scene loads, so it must be marked itself. That also
    // lets it be shown before "Application" is built.
    canvas.DontDestroyOnLoad();
    using Quillory::Sprigo::UI::Builder::Built;
    Built lines = Built(canvas).Child("Lines", Quillory::Sprigo::UI::Builder::Anchor::Fill, 0,
                                      Quillory::Sprigo::UI::Builder::Margins::All(8));
    // The text covers the whole screen, so it must not be a raycast target or it would catch
    // presses meant for the page below.
    lines.Label("", "footnote", engine::TextAnchor::UpperLeft).SetRaycastTarget(false);
    lines.Add<LogToScreen>();
}

void ShellScenes::RegisterContentTypes() {
    using engine::Addressables;
    // The string is the name under which the content refers to the type, so it has to stay in step
    // with the content files.
    Addressables::RegisterJsonType<ApplicationConfigData>("ApplicationConfigData");
    Addressables::RegisterJsonType<Templates>("Templates");
    Addressables::RegisterJsonType<Pages>("Pages");
    Addressables::RegisterJsonType<Quillory::Sprigo::Localisation::LocaleChain>("LocaleChain");
    Addressables::RegisterJsonType<Quillory::Sprigo::Localisation::ResourceBundle>("ResourceBundle");
    SpriteAsset::Register();
    Addressables::RegisterJsonType<SeasonTeamsAssets>("SeasonTeamsAssets");
    Addressables::RegisterJsonType<StintTyreAssets>("StintTyreAssets");
    Addressables::RegisterJsonType<NonStintTyreAssets>("NonStintTyreAssets");
    Addressables::RegisterJsonType<CircuitEntries>("CircuitEntries");
    Addressables::RegisterJsonType<CircuitAsset>("CircuitAsset");
    Quillory::Sprigo::UI::Look::Theme::Register();
    Quillory::Sprigo::UI::Authoring::ViewAsset::Register();
}

void ShellScenes::Register() {
    RegisterContentTypes();
    AuthoredOrientationView::RegisterCanvases("Loading");
    AuthoredOrientationView::RegisterCanvases("Error");
    ConfirmationDialog::Register();
    Korvane::Common::UI::Components::Inputs::KitSwitches::Register();
    // The loading screen's activity mark.
    Pulse::RegisterPrototype("Loading.Pulse", "pulse", "accent");

    engine::SceneManager::RegisterScene("Splash", [](engine::Scene&) {
        engine::GameObject::Create("Splash").AddComponent<GoToApplication>();
    });
    engine::SceneManager::RegisterScene("Application", [](engine::Scene&) {
        auto& root = engine::GameObject::Create("Application");
        root.DontDestroyOnLoad();
        // Must be set before ShowDebugPanels is called further down, which returns without
        // building anything while this reference is empty.
        rootContext = engine::Ref<ApplicationContext>(&root.AddComponent<ApplicationContext>());
        rootBridge = engine::Ref<ShellBridge>(&root.AddComponent<ShellBridge>());
        // Statistics for the module's whole life, whatever page shows.
        engine::GameObject::Create("Stats", &root).AddComponent<StatsView>();
        // The HTTP client's disk cache is trimmed once, a minute after start.
        engine::GameObject::Create("HttpCache", &root).AddComponent<HttpCacheComponent>();
        // The host's pause and resume reach the application state.
        engine::GameObject::Create("ApplicationStateInput", &root).AddComponent<ApplicationStateInput>();
        PrecacheThemeFonts(root);
        OverridePointerInput();
        // The close confirmation shows over every page.
        auto& dialogs = ScreenCanvas("Dialogs");
        dialogs.GetComponent<engine::Canvas>()->SetSortingOrder(100);
        // Being a child of the root is what carries the dialogs through later scene loads.
        dialogs.SetParent(&root);
        dialogs.AddComponent<CloseDialog>();
        if (debugPanelsAsked) ShowDebugPanels();
        LoadingPage();
    });
    engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) { LoadingPage(); });
    engine::SceneManager::RegisterScene("Error", [](engine::Scene&) { AddPage<ErrorView>(ScreenCanvas("Error"), "ErrorView"); });
    for (const char* name :
         {"Outro", "PracticeSessionPage", "QualifyingSessionPage", "RaceSessionPage"}) {
        // The name is captured by value because the callback runs long after the loop has ended.
        // The pointer stays valid since it refers to a string literal.
        engine::SceneManager::RegisterScene(name, [name](engine::Scene& scene) { NamedRoot(scene, name); });
    }
}

} // namespace Korvane
