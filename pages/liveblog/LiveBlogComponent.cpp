/*
 * Places and configures the page's shared web view. Start sets the web view up and then announces
 * the component, after which a host can give it an address and a rectangle. While a rectangle is
 * set, the web view asks a callback for its frame, and CalcRect computes that frame from the
 * element's corners. Resizes of the component and screen changes go through QueueUpdate, which
 * folds them into one UpdateRect in the next frame.
 */
#include "pages/liveblog/LiveBlogComponent.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/WebViewPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebView.h"
#include "engine/world/Camera.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/liveblog/ActiveLiveBlogMessage.h"

namespace Korvane {

namespace {

constexpr float FadeDuration = 0.4f;

} // namespace

// The listener has to be non-passive, because browsers ignore preventDefault in a passive one.
// Single-finger moves pass through, so the page still scrolls.
const std::string LiveBlogComponent::disableEventJavascript =
    "window.addEventListener('touchmove', function (event) { if (event.cancelable && event.touches) { if "
    "(event.touches.length > 1) { event.preventDefault(); event.stopPropagation(); } } }, { passive: false });";

void LiveBlogComponent::Start() {
    UIComponent::Start();
    // Comes before the announcement: the model that receives this component may load a known
    // address into it at once, and the cache cleaning and settings should precede that load.
    ConfigureWebView();
    Messaging::SendUsing(ActiveLiveBlogMessage::InstanceOf()->SetBlog(this), Dispatcher);
}

void LiveBlogComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        Bind(rect->dimensionsChanged, this, &LiveBlogComponent::QueueUpdate);
}

void LiveBlogComponent::ConfigureWebView() {
    auto* view = webView.Get();
    if (!view) return;
    view->logLevel = engine::WebViewLogLevel::Debug;
    view->CleanCache();
    view->backButtonEnabled = false;
    view->zoomEnabled = false;
    view->openLinksInExternalBrowser = true;
}

void LiveBlogComponent::SetLiveBlogUrl(const std::string& url) {
    if (auto* view = webView.Get()) view->Load(url, true);
}

void LiveBlogComponent::SetRect(engine::RectTransform* rect) {
    auto* view = webView.Get();
    if (!view) return;
    if (rect) {
        reference_ = rect;
        // The callback holds a Ref rather than the raw pointer, so a rectangle destroyed while the
        // web view is shown gives an empty frame instead of a dangling access.
        view->SetReferenceFrame([reference = engine::Ref<engine::RectTransform>(rect)] {
            return reference ? CalcRect(*reference) : engine::Rect();
        });
        view->Show(false, engine::WebViewTransitionEdge::None, FadeDuration);
        view->UpdateFrame();
        return;
    }
    view->Hide(false, engine::WebViewTransitionEdge::None, FadeDuration);
    // It stays where it was while it hides.
    if (reference_) view->SetFrame(CalcRect(*reference_));
    // Ends the following of the element, which may move or be destroyed from now on; the fixed
    // frame set above was taken while the reference was still known.
    view->SetReferenceFrame({});
    reference_ = nullptr;
}

void LiveBlogComponent::UpdateRect() {
    if (auto* view = webView.Get()) view->UpdateFrame();
}

engine::Rect LiveBlogComponent::CalcRect(const engine::RectTransform& rect) {
    auto* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return engine::Rect();
    // Screen-space canvases map their corners to screen pixels themselves.
    if (canvas->rootCanvas().renderMode() != engine::RenderMode::WorldSpace) return engine::WebViewPanel::FrameOf(rect);
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Corner 1 is the top left and corner 3 the bottom right, which is enough for an upright
    // rectangle.
    engine::Vector3 topLeft = corners[1], bottomRight = corners[3];
    if (auto* camera = canvas->rootCanvas().worldCamera()) {
        topLeft = camera->WorldToScreenPoint(topLeft);
        bottomRight = camera->WorldToScreenPoint(bottomRight);
    } else {
        engine::Log::Error("[LiveBlogComponent] CalcRect() a world-space canvas needs a render or event camera");
        engine::Log::Info("[LiveBlogComponent] CalcRect() using its corners as screen points instead");
    }
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // Screen points count y from the bottom, the frame from the top, so y is flipped. On a screen
    // 1000 high, corners (100, 900) and (400, 300) give x 100, y 100, width 300 and height 600.
    return engine::Rect(topLeft.x, screenHeight - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y);
}

void LiveBlogComponent::onWebPageLoaded(engine::WebView& view, int, const std::string&) {
    view.AddJavaScript(disableEventJavascript);
}

void LiveBlogComponent::HandleScreenDimensionsChanged(const ScreenDimensionsChangedMessage&) {
    QueueUpdate();
}

void LiveBlogComponent::QueueUpdate() {
    // Three changes in one frame start one routine, as the flag is set by the first. An inactive
    // object queues nothing.
    if (updateQueued || !gameObject().activeInHierarchy()) return;
    updateQueued = true;
    StartRoutine(UpdateNextFrame());
}

engine::Routine LiveBlogComponent::UpdateNextFrame() {
    co_await engine::NextFrame{};
    // Cleared before the update, so a change that the update itself causes can queue another one.
    updateQueued = false;
    ++frameUpdates_;
    UpdateRect();
}

} // namespace Korvane
