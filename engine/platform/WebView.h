// The web view stand-in: no web engine is embedded. It takes the page a native web view would show
// (http and https only; anything else is refused with a warning), fetches it to learn its status and
// title, and raises OnPageFinished(status, url) on the main thread, or OnPageErrorReceived(0, error)
// when no response came. It shows and hides, at once or with a fade of `duration` seconds (unscaled
// time), and keeps a frame in screen pixels with a top-left origin, which may follow a reference
// rectangle. The desktop panel (WebViewPanel) draws the title or address in the frame; the page opens in
// the system browser only when the user asks for it there (OpenInSystemBrowser). Scripts, zoom, the back
// button and the cache are settings a real web view would apply; here they are only kept.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace net {
class HttpRequest;
}
class Tween;

enum class WebViewTransitionEdge { None, Top, Left, Bottom, Right };
enum class WebViewLogLevel { Verbose, Debug, Info, Warning, Critical, Off };

class WebView : public Component {
public:
    ~WebView() override;

    // Starts loading; false when the address is refused. Unless skipEncoding, characters a URL cannot
    // hold (spaces, non-ASCII) are percent-encoded first.
    bool Load(const std::string& url, bool skipEncoding = false);
    const std::string& url() const { return url_; }
    // The page's <title>, empty until it has loaded (or when it has none).
    const std::string& title() const { return title_; }
    bool loading() const { return request_ != nullptr; }
    // The title, or the address without one.
    std::string caption() const { return title_.empty() ? url_ : title_; }

    // The completion handler runs once the view is fully shown or hidden.
    bool Show(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None,
              float duration = 0.4f, std::function<void()> completionHandler = {});
    bool Hide(bool fade = false, WebViewTransitionEdge edge = WebViewTransitionEdge::None,
              float duration = 0.4f, std::function<void()> completionHandler = {});
    // Shown or fading in.
    bool isShowing() const { return showing_; }
    // 0 hidden .. 1 shown.
    float alpha() const { return alpha_; }

    // Screen pixels, top-left origin.
    Rect frame() const { return frame_; }
    void SetFrame(Rect frame) { frame_ = frame; }
    // A rectangle the frame follows each frame (a UI rect's screen rectangle); none to stop following.
    void SetReferenceFrame(std::function<Rect()> reference) { reference_ = std::move(reference); }
    bool hasReferenceFrame() const { return static_cast<bool>(reference_); }
    // Takes the reference rectangle's place now.
    void UpdateFrame();

    // The user asked to see the page in the system browser (the panel's action): the address goes to the
    // application's URL opener, http and https only.
    void OpenInSystemBrowser();

    void AddJavaScript(std::string script) { scripts_.push_back(std::move(script)); }
    const std::vector<std::string>& scripts() const { return scripts_; }
    void CleanCache() {}
    WebViewLogLevel logLevel = WebViewLogLevel::Warning;
    bool zoomEnabled = true;
    bool backButtonEnabled = true;
    // Links to other sites open in the system browser.
    bool openLinksInExternalBrowser = false;

    Event<int, const std::string&> OnPageFinished;
    Event<int, const std::string&> OnPageErrorReceived;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Fade(bool show, bool fade, float duration, std::function<void()> completionHandler);
    void Loaded();

    std::string url_;
    std::string title_;
    std::shared_ptr<net::HttpRequest> request_;
    bool showing_ = false;
    float alpha_ = 0;
    std::shared_ptr<Tween> fade_;
    Rect frame_;
    std::function<Rect()> reference_;
    std::vector<std::string> scripts_;
};

} // namespace engine
