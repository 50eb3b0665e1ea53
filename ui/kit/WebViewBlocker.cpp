/*
 * Turns blocking messages into a count of open layers and sets the web view's object active from
 * that count.
 */
#include "ui/kit/WebViewBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/WebView.h"

namespace Korvane::Common::UI::Components::WebViewBlocking {

void WebViewBlocker::Awake() {
    engine::Log::Info("Awaking");
    ManagedBehaviour::Awake();
}

void WebViewBlocker::CollectComponents() {
    ManagedBehaviour::CollectComponents();
    webView_ = gameObject().GetComponent<engine::WebView>();
}

void WebViewBlocker::HandleBlockerMessage(const Blocker::Messages::BlockerMessage& message) {
    engine::Log::Info("Received blocking message");
    auto* webView = webView_.Get();
    if (!webView) {
        engine::Log::Warning("cant process message {0} {1}", "null", message.ToString());
        return;
    }
    if (message.Blocking) {
        ++openLayers_;
    } else if (openLayers_ > 0) {
        // A close with nothing counted as open is ignored; at -1 the next open would only bring
        // the count to 0 and leave the view showing.
        --openLayers_;
    }
    webView->gameObject().SetActive(openLayers_ == 0);
}

} // namespace Korvane::Common::UI::Components::WebViewBlocking
