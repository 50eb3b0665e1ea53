// The desktop face of the web view stand-in: an overlay panel in the web view's frame showing the page's
// title (or its address) and an invitation to open it in the browser, faded with the web view. A click
// in the panel is the user's request to open the page (WebView::OpenInSystemBrowser); nothing opens
// otherwise. Sits on the web view's object; the panel is a root object of its own, made and destroyed
// with this component. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

class WebView;
class Text;
class CanvasGroup;
class RectTransform;

class WebViewPanel : public Component {
public:
    // Above the module's own canvases.
    static constexpr int SortingOrder = 30000;

    // A screen-space UI rectangle as a web view's frame: screen pixels from the top left.
    static Rect FrameOf(const RectTransform& rect);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    // A web view whose object is inactive shows nothing (a blocking layer took it away).
    void OnDisable() override;
    void OnDestroy() override;

private:
    Rect ScreenFrame() const;

    Ref<WebView> view_;
    Ref<GameObject> panel_;
    Ref<CanvasGroup> group_;
    Ref<RectTransform> box_;
    Ref<Text> caption_;
};

} // namespace engine
