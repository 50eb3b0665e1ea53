/*
 * Drives the web view from the page's own show and hide steps, with the same fade both ways;
 * without a web view just the base class's steps run.
 */
#include "playback/debug/LiveBlog.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/canvas/WebViewPanel.h"
#include "engine/platform/WebView.h"

namespace Korvane::Debug {

void LiveBlog::ShowFinished() {
    NavigatorContent::ShowFinished();
    auto* view = webView.Get();
    if (!view) return;
    view->Load(URL);
    // The callback holds a checked reference, so it answers an empty rectangle once the transform
    // is gone.
    view->SetReferenceFrame([rect = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>())] {
        return rect ? engine::WebViewPanel::FrameOf(*rect) : engine::Rect();
    });
    view->Show(true, engine::WebViewTransitionEdge::None, FadeDuration);
    view->UpdateFrame();
}

void LiveBlog::Hide() {
    NavigatorContent::Hide();
    if (auto* view = webView.Get()) view->Hide(true, engine::WebViewTransitionEdge::None, FadeDuration);
}

} // namespace Korvane::Debug
