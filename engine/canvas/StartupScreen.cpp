/*
 * Builds a small canvas tree in code and remembers the latest screen for current(). Create stores
 * references to the status text and the progress fill, and Report writes to both. LateUpdate looks
 * for a screen canvas on another object and calls Close when it finds one. Close destroys the root
 * with the whole tree, so callers should not hold on to the screen after that.
 */
#include "engine/canvas/StartupScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace engine {

namespace {

Ref<StartupScreen> currentScreen;

const Color Background{0.06f, 0.07f, 0.10f, 1};
const Color Track{0.16f, 0.18f, 0.24f, 1};
const Color Accent{0.88f, 0.10f, 0.18f, 1};
const Color Secondary{0.62f, 0.66f, 0.74f, 1};

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectOf(object);
    // With both anchors at one point the size delta is the size itself, not an amount added to the
    // parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Text& Label(GameObject& parent, const char* name, const std::string& text, float size, Vector2 position,
            Color color, FontStyle style = FontStyle::Normal) {
    GameObject& object = GameObject::Create(name, &parent);
    // The box is 1.6 times the font size high, so the 44 title gets 70.4. Text wider than 900 runs
    // over the sides instead of wrapping.
    Place(object, {0.5f, 0.5f}, position, {900, size * 1.6f});
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetFontStyle(style);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label.SetColor(color);
    return label;
}

} // namespace

StartupScreen* StartupScreen::current() {
    return currentScreen.Get();
}

StartupScreen& StartupScreen::Create(const std::string& title, const std::string& version) {
    GameObject& root = GameObject::Create("Startup Screen");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(1000);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    // Halfway between matching width and matching height, so neither alone decides the scale.
    scaler.matchWidthOrHeight = 0.5f;

    GameObject& background = GameObject::Create("Background", &root);
    RectTransform& backgroundRect = RectOf(background);
    // Anchors in opposite corners with no size delta stretch the backdrop over the whole canvas.
    backgroundRect.SetAnchors({0, 0}, {1, 1});
    backgroundRect.SetSizeDelta({0, 0});
    background.AddComponent<Image>().SetColor(Background);

    GameObject& stripe = GameObject::Create("Stripe", &root);
    Place(stripe, {0.5f, 0.5f}, {0, 70}, {64, 6});
    stripe.AddComponent<Image>().SetColor(Accent);
    Label(root, "Title", title, 44, {0, 20}, Color::white(), FontStyle::Bold);

    GameObject& track = GameObject::Create("Progress", &root);
    Place(track, {0.5f, 0.5f}, {0, -40}, {420, 6});
    track.AddComponent<Image>().SetColor(Track);
    GameObject& fill = GameObject::Create("Fill", &track);
    RectTransform& fillRect = RectOf(fill);
    // Starts with no width at the track's left edge. Report moves only the right anchor, so
    // progress 0.25 fills 105 of the 420 units.
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.SetSizeDelta({0, 0});
    fillRect.SetPivot({0, 0.5f});
    fill.AddComponent<Image>().SetColor(Accent);

    Text& status = Label(root, "Status", "Starting", 20, {0, -75}, Secondary);
    if (!version.empty()) Label(root, "Version", version, 14, {0, -300}, Secondary);

    auto& screen = root.AddComponent<StartupScreen>();
    screen.status_ = &status;
    screen.fill_ = &fillRect;
    currentScreen = &screen;
    root.DontDestroyOnLoad();
    return screen;
}

void StartupScreen::Report(float progress, const std::string& status) {
    progress_ = Mathf::Clamp01(progress);
    // Progress is stored even if the bar or the text is gone, hence the separate tests.
    if (fill_) fill_->SetAnchorMax({progress_, 1});
    if (status_) status_->SetText(status);
}

const std::string& StartupScreen::status() const {
    // Static, so the returned reference stays valid when there is no text to refer to.
    static const std::string none;
    return status_ ? status_->text() : none;
}

void StartupScreen::LateUpdate() {
    for (Canvas* canvas : Canvas::ScreenCanvases()) {
        // The screen's own canvas must not count, or it would close itself.
        if (&canvas->gameObject() != &gameObject()) {
            Close();
            // Leaves the loop at once, since closing deactivates this canvas and may change the
            // list being walked.
            return;
        }
    }
}

void StartupScreen::Close() {
    // Hidden first, so the screen disappears without depending on when the destruction takes
    // effect.
    gameObject().SetActive(false);
    Object::Destroy(gameObject());
}

void StartupScreen::OnDestroy() {
    // Compared first, so an older screen destroyed late does not clear the reference to a newer
    // one.
    if (currentScreen == this) currentScreen = nullptr;
}

} // namespace engine
