#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/UrlText.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <stdexcept>
#include <utility>

namespace engine::net {

// One running curl easy handle and the request it fills.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpRequest> request, const std::string& userAgent,
                 double defaultStallSeconds);
    ~HttpTransfer();

    CURL* easy() const { return easy_; }
    HttpRequest& request() { return *request_; }
    std::shared_ptr<HttpRequest> shared() const { return request_; }
    bool isFile() const { return isFile_; }
    const char* errorText() const { return errorBuffer_; }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    // Counts bytes received over the wire against the request's bounds; false once one is passed.
    bool Receive(std::int64_t received);
    bool Encoded() const;

    std::shared_ptr<HttpRequest> request_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool isFile_ = false;
    std::int64_t received_ = 0;
    std::string range_;
    std::string refusal_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    friend class HttpClient;
};

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && HttpHeaders::NameEquals(text.substr(0, prefix.size()), prefix);
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}
// curl's largest read buffer: a frame's read of a large body then drains what the socket holds.
constexpr long LargeBodyBuffer = 512L * 1024;
} // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, const std::string& userAgent,
                           double defaultStallSeconds)
    : request_(std::move(request))
    , easy_(curl_easy_init())
    , isFile_(StartsWithNoCase(request_->url, "file:")) {
    if (!easy_) throw std::runtime_error("curl_easy_init failed");
    HttpRequest& r = *request_;
    curl_easy_setopt(easy_, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https,file");
    const char* redirects = RedirectSchemes(r.url);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, *redirects ? redirects : "http");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, r.followRedirects && *redirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000));
    if (r.timeoutSeconds > 0)
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    const double stall = r.stallTimeoutSeconds > 0 ? r.stallTimeoutSeconds
                         : r.timeoutSeconds > 0    ? 0
                                                   : defaultStallSeconds;
    if (stall > 0) {
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(stall)));
    }
    if (r.rangeFrom > 0 && r.method == HttpMethod::Get) {
        range_ = std::to_string(r.rangeFrom) + "-";
        curl_easy_setopt(easy_, CURLOPT_RANGE, range_.c_str());
    }
    if (r.largeBody) curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, LargeBodyBuffer);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    if (r.method == HttpMethod::Head) curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, r.requestBody.data());
    }
    for (const auto& [name, value] : r.requestHeaders.Fields()) {
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    // No "Expect: 100-continue" round trip on posts.
    if (r.method == HttpMethod::Post) headers_ = curl_slist_append(headers_, "Expect:");
    if (headers_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    HttpRequest& r = *transfer->request_;
    std::size_t bytes = size * count;
    if (static_cast<std::int64_t>(r.body_.size() + bytes) > r.maxBodyBytes) {
        r.tooLarge_ = true;
        return 0;
    }
    // Without a content encoding the body's bytes are the wire's.
    if (!transfer->Encoded() && !transfer->Receive(transfer->received_ + static_cast<std::int64_t>(bytes)))
        return 0;
    r.body_.append(data, bytes);
    r.bytesReceived_ += static_cast<std::int64_t>(bytes);
    return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    HttpRequest& r = *transfer->request_;
    std::string_view line(data, size * count);
    // A new status line (after a redirect or a 100) starts a new header set.
    if (StartsWithNoCase(line, "HTTP/")) {
        r.responseHeaders_.Clear();
        return size * count;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string name = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    if (HttpHeaders::NameEquals(name, "Content-Length")) {
        try {
            r.expectedBytes_ = std::stoll(value);
        } catch (const std::exception&) {
            r.expectedBytes_ = -1;
        }
    }
    r.responseHeaders_.Add(std::move(name), std::move(value));
    return size * count;
}

bool HttpTransfer::Encoded() const {
    const std::optional<std::string> encoding = request_->responseHeaders_.Get("Content-Encoding");
    return encoding && !HttpHeaders::NameEquals(*encoding, "identity");
}

bool HttpTransfer::Receive(std::int64_t received) {
    HttpRequest& r = *request_;
    const std::int64_t more = received - received_;
    if (more <= 0) return true;
    const bool overBound = r.maxReceivedBytes >= 0 && received > r.maxReceivedBytes;
    const bool overBudget = r.budget && r.budget->remaining < more;
    if (overBound || overBudget) {
        r.tooLarge_ = true;
        refusal_ = overBound ? "response larger than allowed" : "the download's byte budget is spent";
        return false;
    }
    received_ = received;
    if (r.budget) {
        r.budget->remaining -= more;
        r.charged_ += more;
    }
    return true;
}

int HttpTransfer::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    HttpRequest& r = *transfer->request_;
    if (transfer->Encoded() && !transfer->Receive(static_cast<std::int64_t>(now))) return 1;
    if (total > 0) r.SetProgress(std::min(0.99f, static_cast<float>(now) / static_cast<float>(total)));
    if (r.onProgress && now > 0) r.onProgress(now, total > 0 ? total : -1);
    return 0;
}

// ---- client

HttpClient& HttpClient::Instance() {
    static CurlGlobal global;
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
    : multi_(curl_multi_init())
    , hook_(PlayerLoop::AddHook(FramePhase::Completions, [this] { Poll(); }))
    , startHook_(PlayerLoop::AddHook(FramePhase::EndOfFrame, [this] { StartSent(); })) {}

HttpClient::~HttpClient() {
    hook_.Remove();
    startHook_.Remove();
    for (auto& [easy, transfer] : transfers_)
        curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::shared_ptr<HttpRequest> request) {
    if (!request || request->sent_) return request;
    request->sent_ = true;
    if (request->useCache && cache_ && request->method == HttpMethod::Get) {
        if (std::optional<std::string> body = cache_->Load(request->url)) {
            request->body_ = std::move(*body);
            request->bytesReceived_ = static_cast<std::int64_t>(request->body_.size());
            request->fromCache_ = true;
            MainThread::Post([request] { request->Finish(200, {}); });
            return request;
        }
    }
    auto transfer = std::make_unique<HttpTransfer>(request, userAgent_, defaultStallSeconds_);
    CURL* easy = transfer->easy();
    HttpTransfer* raw = transfer.get();
    transfers_.emplace(easy, std::move(transfer));
    request->abort_ = [this, raw] { Remove(raw, 0, "cancelled"); };
    curl_multi_add_handle(multi_, easy);
    unstarted_ = true;
    return request;
}

// Only moves the new transfers on; their completions are still finished by the next Poll.
void HttpClient::StartSent() {
    if (!std::exchange(unstarted_, false) || transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
}

void HttpClient::Poll() {
    unstarted_ = false;
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = transfers_.find(message->easy_handle);
        if (found == transfers_.end()) continue;
        HttpTransfer* transfer = found->second.get();
        CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        if (!transfer->refusal_.empty()) {
            error = transfer->refusal_;
        } else if (transfer->request().tooLarge_) {
            error = "response too large";
        } else if (result == CURLE_FILE_COULDNT_READ_FILE && transfer->isFile()) {
            status = 404;
        } else if (result != CURLE_OK) {
            error = *transfer->errorText() ? transfer->errorText() : curl_easy_strerror(result);
        } else if (transfer->isFile()) {
            status = 200;
        }
        Remove(transfer, status, std::move(error));
    }
}

void HttpClient::Remove(HttpTransfer* transfer, long status, std::string error) {
    auto found = transfers_.find(transfer->easy());
    if (found == transfers_.end()) return;
    std::unique_ptr<HttpTransfer> owned = std::move(found->second);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, owned->easy());
    std::shared_ptr<HttpRequest> request = owned->shared();
    request->abort_ = nullptr;
    owned.reset();
    if (error == "cancelled") request->cancelled_ = true;
    if (error.empty() && status == 200 && request->useCache && cache_ && request->method == HttpMethod::Get)
        cache_->Store(request->url, request->body_);
    request->Finish(status, std::move(error));
}

void HttpClient::AbortAll() {
    while (!transfers_.empty())
        Remove(transfers_.begin()->second.get(), 0, "cancelled");
}

// ---- request

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    auto request = std::make_shared<HttpRequest>();
    request->url = std::move(url);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Head(std::string url) {
    auto request = Get(std::move(url));
    request->method = HttpMethod::Head;
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Get(std::move(url));
    request->method = HttpMethod::Post;
    request->requestBody = std::move(body);
    request->requestHeaders.Set("Content-Type", std::move(contentType));
    return request;
}

void HttpRequest::ReleaseBudget() {
    if (budget) budget->remaining += charged_;
    charged_ = 0;
}

void HttpRequest::Abort() {
    if (isDone()) return;
    if (abort_) return abort_();
    if (!sent_) {
        cancelled_ = true;
        Finish(0, "cancelled");
    }
}

void HttpRequest::Finish(long status, std::string error) {
    if (isDone()) return;
    status_ = status;
    error_ = std::move(error);
    Complete();
}

} // namespace engine::net
