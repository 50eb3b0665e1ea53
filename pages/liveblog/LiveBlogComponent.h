// The page's live-blog web view. When it starts it configures its web view (debug logging, a clean
// cache, no back navigation, no zoom, links to other sites in the system browser) and announces itself
// (ActiveLiveBlogMessage). A host view places it: a rectangle shows the web view over that element and
// makes its frame follow it; none hides it where it last was. A change of its own size or of the screen
// updates the frame once, in the next frame, however many changes came in one frame.
#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "shell/viewport/ViewportMessages.h"
#include "ui/component/UIComponent.h"

#include <string>

namespace engine {
class RectTransform;
class WebView;
} // namespace engine

namespace Korvane {

class LiveBlogComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_HANDLERS(HandleScreenDimensionsChanged))

public:
    // Stops multi-finger moves, so the page cannot be pinch-zoomed.
    static const std::string disableEventJavascript;

    engine::Ref<engine::WebView> webView;

    // Loads the address as it is (no re-encoding).
    void SetLiveBlogUrl(const std::string& url);
    void SetRect(engine::RectTransform* rect);
    void UpdateRect();
    // An element's screen rectangle, top-left origin; the zero rectangle outside a canvas.
    static engine::Rect CalcRect(const engine::RectTransform& rect);
    void onWebPageLoaded(engine::WebView& view, int statusCode, const std::string& url);

    void HandleScreenDimensionsChanged(const ScreenDimensionsChangedMessage& message);
    // Frame updates made so far (each queued update counts once).
    int FrameUpdates() const { return frameUpdates_; }

protected:
    void Start() override;
    void AddListeners() override;

private:
    void ConfigureWebView();
    void QueueUpdate();
    engine::Routine UpdateNextFrame();

    engine::Ref<engine::RectTransform> reference_;
    bool updateQueued = false;
    int frameUpdates_ = 0;
};

} // namespace Korvane
