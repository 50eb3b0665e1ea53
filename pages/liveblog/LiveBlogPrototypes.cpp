/*
 * Builds the live-blog objects in two arrangements. The "LiveBlogView" tab gets just a rectangle
 * and no web view, since the page's shared one is placed over it. The leaderboard tab gets its own
 * web view, whose frame follows the tab. AddPageLiveBlog creates the shared web view together with
 * the component that drives it.
 */
#include "pages/liveblog/LiveBlogPrototypes.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/WebViewPanel.h"
#include "engine/core/GameObject.h"
#include "engine/platform/WebView.h"
#include "pages/insights/LiveBlogView.h"
#include "pages/leaderboard/LiveBlogView.h"
#include "pages/liveblog/LiveBlogComponent.h"
#include "ui/UI.h"
#include "ui/kit/WebViewBlocker.h"

namespace Korvane::LiveBlogPrototypes {

namespace {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// A web view (hidden until shown) with its desktop panel, blocked while a blocking layer is open.
engine::WebView& AddWebView(engine::GameObject& parent) {
    auto& object = Built(parent).Child("WebView", Anchor::Fill).object();
    auto& view = object.AddComponent<engine::WebView>();
    object.AddComponent<engine::WebViewPanel>();
    object.AddComponent<Common::UI::Components::WebViewBlocking::WebViewBlocker>();
    return view;
}

} // namespace

void Register() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    PrototypeRegistry::Register("LiveBlogView", [](engine::GameObject& object) {
        engine::RectOf(object); // the rectangle the web view covers
        object.AddComponent<Insights::LiveBlogView>();
    });
    PrototypeRegistry::Register("LeaderboardLiveBlogView", [](engine::GameObject& object) {
        engine::RectOf(object);
        auto& tab = object.AddComponent<Leaderboard::LiveBlogView>();
        auto& view = AddWebView(object);
        // The tab's UpdateUI, Show and Hide skip the web view while this reference is empty.
        tab.webView = &view;
        // Uses the same CalcRect as the page's web view, so both kinds of canvas are handled
        // alike. The Ref makes the frame empty once the tab's rectangle is gone.
        view.SetReferenceFrame([rect = engine::Ref<engine::RectTransform>(object.GetComponent<engine::RectTransform>())] {
            return rect ? LiveBlogComponent::CalcRect(*rect) : engine::Rect();
        });
    });
}

void AddPageLiveBlog(engine::GameObject& canvas) {
    auto& object = Built(canvas).Child("LiveBlog", Anchor::Fill).object();
    auto& view = AddWebView(object);
    // Has to be set by the time the component's Start runs, because ConfigureWebView returns early
    // without a web view and is not called again.
    object.AddComponent<LiveBlogComponent>().webView = &view;
}

} // namespace Korvane::LiveBlogPrototypes
