/*
 * Fetches a page over HTTP for its status and title, and tracks whether the view is shown, its
 * alpha and its frame. Load replaces the running request with a new one; when that completes,
 * Loaded takes it out of request_ and raises an event. Show and Hide share Fade, which sets the
 * alpha at once or hands it to a tween. OnDestroy stops both the request and the tween, as the
 * tween's functions use the view through a raw pointer.
 */
#include "engine/platform/WebView.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr double PageTimeoutSeconds = 15;
constexpr std::int64_t MaxPageBytes = std::int64_t(4) << 20;

bool KeptInUrl(unsigned char c) {
    static constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(c) || allowed.find(static_cast<char>(c)) != std::string_view::npos;
}

// Escapes each byte that KeptInUrl rejects as a percent sign and two hex digits: a space (0x20)
// becomes %20. The percent sign itself is kept, so an address that already holds %20 is not
// escaped twice.
std::string EncodeUrl(const std::string& url) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : url) {
        if (KeptInUrl(c)) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return encoded;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The ampersand entity comes last so that text is decoded just once: &amp;lt; ends as &lt; and
// goes no further. Each search resumes after the replacement for the same reason.
std::string DecodeEntities(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (auto [entity, replacement] : entities) {
        for (auto at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + replacement.size()))
            text.replace(at, entity.size(), replacement);
    }
    return text;
}

// The text of the page's <title>, white space collapsed; empty without one.
std::string TitleOf(const std::string& page) {
    // Used only to find the tags in any letter case; it has the same length as page, so positions
    // found here fit page too.
    const std::string lower = Lower(page);
    const auto open = lower.find("<title");
    const auto start = open == std::string::npos ? open : lower.find('>', open);
    const auto end = start == std::string::npos ? start : lower.find("</title", start);
    if (end == std::string::npos) return {};
    std::string title;
    for (char c : page.substr(start + 1, end - start - 1)) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && (title.empty() || title.back() == ' ')) continue;
        title.push_back(space ? ' ' : c);
    }
    if (!title.empty() && title.back() == ' ') title.pop_back();
    return DecodeEntities(std::move(title));
}

} // namespace

WebView::~WebView() = default;

bool WebView::Load(const std::string& url, bool skipEncoding) {
    const std::string address = skipEncoding ? url : EncodeUrl(url);
    if (!IsWebAddress(address)) {
        Log::Warning(*this, "Web view refuses {0}: only http and https pages open", url);
        return false;
    }
    // request_ is emptied before Abort, so a completion raised by the abort does not match in the
    // callback below and is ignored.
    if (auto previous = std::exchange(request_, nullptr)) previous->Abort();
    url_ = address;
    title_.clear();
    request_ = net::HttpRequest::Get(url_);
    request_->timeoutSeconds = PageTimeoutSeconds;
    request_->maxBodyBytes = MaxPageBytes;
    Ref<WebView> self(this);
    request_->OnCompleted([self](AsyncOperation& done) {
        WebView* view = self.Get();
        if (view && view->request_.get() == &done) view->Loaded();
    });
    net::HttpClient::Instance().Send(request_);
    return true;
}

void WebView::Loaded() {
    // Taken out first, so loading() is already false when the event handlers run.
    auto request = std::exchange(request_, nullptr);
    if (!request->error().empty()) {
        Log::Warning(*this, "Web view could not load {0}: {1}", url_, request->error());
        OnPageErrorReceived.Invoke(0, request->error());
        return;
    }
    title_ = TitleOf(request->ResponseBody());
    OnPageFinished.Invoke(static_cast<int>(request->status()), url_);
}

bool WebView::Show(bool fade, WebViewTransitionEdge, float duration,
                   std::function<void()> completionHandler) {
    return Fade(true, fade, duration, std::move(completionHandler));
}

bool WebView::Hide(bool fade, WebViewTransitionEdge, float duration,
                   std::function<void()> completionHandler) {
    return Fade(false, fade, duration, std::move(completionHandler));
}

bool WebView::Fade(bool show, bool fade, float duration, std::function<void()> completionHandler) {
    if (fade_) fade_->Kill();
    fade_.reset();
    showing_ = show;
    const float target = show ? 1.0f : 0.0f;
    // With nothing to animate, the view jumps to the target and the handler runs before this
    // returns.
    if (!fade || duration <= 0 || alpha_ == target) {
        alpha_ = target;
        if (completionHandler) completionHandler();
        return true;
    }
    // Starts from the present alpha: a Hide during a fade-in at 0.4 goes from 0.4 to 0 over the
    // full duration.
    fade_ = Tween::To<float>([this] { return alpha_; }, [this](float a) { alpha_ = a; }, target, duration);
    fade_->SetEase(Ease::Linear).SetUpdate(true).SetLink(*this);
    if (completionHandler) fade_->OnComplete(std::move(completionHandler));
    return true;
}

void WebView::UpdateFrame() {
    // While a reference is set, a frame given to SetFrame lasts only until the next update.
    if (reference_) frame_ = reference_();
}

void WebView::LateUpdate() {
    UpdateFrame();
}

void WebView::OpenInSystemBrowser() {
    if (!IsWebAddress(url_)) {
        Log::Warning(*this, "Nothing to open in the browser");
        return;
    }
    Application::OpenURL(url_);
}

void WebView::OnDestroy() {
    if (auto request = std::exchange(request_, nullptr)) request->Abort();
    if (fade_) fade_->Kill();
}

} // namespace engine
