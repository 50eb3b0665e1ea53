/*
 * Mirrors a web view's frame, caption and alpha onto a panel drawn by the UI. Awake builds the
 * panel once, LateUpdate copies the web view's state to it, and Update turns a click inside the
 * frame into a request to open the page. The web view's frame counts y from the top of the screen,
 * the pointer and the canvas from the bottom, so y is flipped wherever they meet.
 */
#include "engine/canvas/WebViewPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebView.h"

#include <algorithm>

namespace engine {

namespace {

const Color PanelColour(0.12f, 0.13f, 0.15f, 0.96f);
const Color CaptionColour(0.95f, 0.95f, 0.95f, 1);
const Color HintColour(0.55f, 0.75f, 1, 1);

// With a zero size delta the rect is exactly the anchored share of its parent and follows its
// size: {0.05, 0.5} to {0.95, 0.8} in a 400 by 200 box is 360 by 60.
RectTransform& Stretched(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = RectOf(GameObject::Create(name, &parent));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

Text& Label(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Color colour,
            float size) {
    auto& text = Stretched(parent, name, anchorMin, anchorMax).gameObject().AddComponent<Text>();
    text.SetColor(colour);
    text.SetFontSize(size);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetEllipsis(true);
    return text;
}

} // namespace

void WebViewPanel::Awake() {
    view_ = GetComponent<WebView>();
    // A root of its own: a native web view lies over the UI, outside any canvas.
    panel_ = &GameObject::Create("WebViewPanel");
    auto& canvas = panel_->AddComponent<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    group_ = &panel_->AddComponent<CanvasGroup>();
    box_ = &RectOf(GameObject::Create("Frame", panel_.Get()));
    // With anchors and pivot at the bottom-left, the anchored position is the box's lower-left
    // corner and the size delta its full size, as LateUpdate needs.
    box_->SetAnchors({0, 0}, {0, 0});
    box_->SetPivot({0, 0});
    box_->gameObject().AddComponent<Image>().SetColor(PanelColour);
    caption_ = &Label(box_->gameObject(), "Title", {0.05f, 0.5f}, {0.95f, 0.8f}, CaptionColour, 18);
    Label(box_->gameObject(), "Open", {0.05f, 0.2f}, {0.95f, 0.45f}, HintColour, 14)
        .SetText("Open in browser");
}

Rect WebViewPanel::FrameOf(const RectTransform& rect) {
    const Rect box = rect.worldRect();
    // On a screen 1080 high, a rect from y 100 to 300 has its top edge 780 from the top.
    return Rect(box.x, static_cast<float>(Screen::height()) - box.yMax(), box.width, box.height);
}

Rect WebViewPanel::ScreenFrame() const {
    return view_ ? view_->frame() : Rect();
}

void WebViewPanel::Update() {
    // A web view that is still fading, with alpha below 1, takes no clicks.
    if (!view_ || !view_->isShowing() || view_->alpha() < 1 || !Input::GetMouseButtonUp(0)) return;
    const Vector2 pointer = Input::mousePosition();
    const Vector2 fromTop(pointer.x, static_cast<float>(Screen::height()) - pointer.y);
    if (ScreenFrame().Contains(fromTop)) view_->OpenInSystemBrowser();
}

void WebViewPanel::LateUpdate() {
    if (!view_ || !panel_ || !box_ || !caption_) return;
    const bool visible = view_->alpha() > 0;
    if (panel_->activeSelf() != visible) panel_->SetActive(visible);
    if (!visible) return;
    group_->SetAlpha(view_->alpha());
    const Rect frame = ScreenFrame();
    auto* canvas = panel_->GetComponent<Canvas>();
    // Its texts keep their size to the eye on a dense screen (160 dpi a unit, as the host's layouts).
    const float scale = std::max(1.0f, Screen::dpi() / 160.0f);
    // At 320 dpi the scale is 2, at 96 dpi it stays 1. Position and size are divided by it below,
    // so a frame 800 pixels wide becomes 400 units and still covers 800 pixels.
    if (canvas->scaleFactor() != scale) canvas->SetScaleFactor(scale);
    const float bottom = static_cast<float>(Screen::height()) - frame.yMax();
    box_->SetAnchoredPosition(Vector2(frame.x, bottom) / scale);
    box_->SetSizeDelta(frame.size() / scale);
    if (caption_->text() != view_->caption()) caption_->SetText(view_->caption());
}

void WebViewPanel::OnDisable() {
    // The panel is a separate root and LateUpdate no longer runs to hide it. Once enabled again,
    // LateUpdate brings it back if the web view's alpha is above 0.
    if (panel_) panel_->SetActive(false);
}

void WebViewPanel::OnDestroy() {
    // As a root object, the panel would outlive this component's object if not destroyed here.
    Object::Destroy(panel_.Get());
    panel_ = nullptr;
}

} // namespace engine
