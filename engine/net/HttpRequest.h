#pragma once
// One HTTP (or file://) request and its response. Made and read on the main thread; sent by HttpClient,
// which completes it in the completions phase of a later frame. A routine that co_awaits a request and
// is stopped or destroyed cancels it.
//
//     auto request = engine::net::HttpRequest::Get(url);
//     co_await engine::net::HttpClient::Instance().Send(request);
//     if (request->Succeeded()) Use(request->ResponseBody());

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpHeaders.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

enum class HttpMethod { Get, Head, Post };

// Bytes that several requests may receive together; a request that would pass it fails. Charged on the
// client's transfer thread while the owner may give bytes back.
struct ByteBudget {
    explicit ByteBudget(std::int64_t bytes = 0)
        : remaining(bytes) {}
    std::atomic<std::int64_t> remaining;
};

class HttpRequest : public AsyncOperation {
public:
    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Head(std::string url);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType);

    // Request. Set before sending.
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders requestHeaders;
    std::string requestBody;
    double timeoutSeconds = 0; // whole transfer; 0 = none
    double connectTimeoutSeconds = 15;
    // Fails once no byte arrived for this long; 0 = none. A request with neither time-out gets the
    // client's default stall time-out.
    double stallTimeoutSeconds = 0;
    bool followRedirects = true; // never from https to http
    int maxRedirects = 8;
    bool useCache = false;                             // GET only: served from and stored into the disk cache
    std::int64_t maxBodyBytes = std::int64_t(1) << 31; // larger bodies fail the request ("response too large")
    // Bytes as they come over the wire (before content decoding); more fail the request with
    // "response larger than allowed". -1 = no bound. May be changed while the request runs.
    std::atomic<std::int64_t> maxReceivedBytes = -1;
    std::shared_ptr<ByteBudget> budget; // charged with the received bytes; passing it fails the request
    std::int64_t rangeFrom = 0;         // GET from this byte on (a resume); 0 = the whole body
    // A large body: read in large pieces.
    bool largeBody = false;
    // When set, the body goes here as it arrives instead of into ResponseBody(): each piece with the
    // response's status (200 for a file) and headers. Called on the client's transfer thread, so it
    // must not touch the request or the main thread's state; answering false fails the request.
    std::function<bool(long status, const HttpHeaders& headers, std::string_view piece)> onBody;

    // Response. Read once done.
    long status() const { return status_; }
    const HttpHeaders& responseHeaders() const { return responseHeaders_; }
    const std::string& ResponseBody() const { return body_; }
    std::string TakeBody() { return std::move(body_); }
    // Transport failure (resolve, connect, TLS, time-out, cancel); empty when a response arrived.
    const std::string& error() const { return error_; }
    bool Succeeded() const { return isDone() && error_.empty() && status_ >= 200 && status_ < 300; }
    bool cancelled() const { return cancelled_; }
    bool fromCache() const { return fromCache_; }
    std::int64_t bytesReceived() const { return bytesReceived_; }
    // Content-Length of the response, or -1.
    std::int64_t expectedBytes() const { return expectedBytes_; }
    // Whether a size bound or the budget ended the request.
    bool refusedAsTooLarge() const { return tooLarge_; }
    // Gives the bytes charged to the budget back (the body was dropped).
    void ReleaseBudget();

    // Called on the main thread as bytes arrive (received, expected or -1).
    std::function<void(std::int64_t, std::int64_t)> onProgress;

    // Cancels a running request: it completes with the error "cancelled".
    void Abort();

private:
    friend class HttpClient;
    friend class HttpTransfer;
    void Finish(long status, std::string error);

    long status_ = 0;
    HttpHeaders responseHeaders_;
    std::string body_;
    std::string error_;
    bool cancelled_ = false;
    bool fromCache_ = false;
    bool sent_ = false;
    std::int64_t bytesReceived_ = 0;
    std::int64_t expectedBytes_ = -1;
    std::int64_t charged_ = 0; // received bytes charged to the budget
    bool tooLarge_ = false;
    std::function<void()> abort_;
};

namespace detail {
// Awaiting a request: a routine that ends while it waits cancels the request.
struct HttpRequestAwaiter {
    std::shared_ptr<HttpRequest> request;
    bool suspended = false;
    HttpRequestAwaiter(std::shared_ptr<HttpRequest> r)
        : request(std::move(r)) {}
    HttpRequestAwaiter(HttpRequestAwaiter&& other) noexcept
        : request(std::move(other.request))
        , suspended(other.suspended) {}
    ~HttpRequestAwaiter() {
        if (suspended && request && !request->isDone()) request->Abort();
    }
    bool await_ready() const noexcept { return !request || request->isDone(); }
    void await_suspend(Routine::Handle routine) {
        suspended = true;
        engine::detail::Suspend(routine, engine::detail::WaitKind::Condition, 0,
                                [op = request] { return op->isDone(); });
    }
    void await_resume() noexcept { suspended = false; }
};
} // namespace detail

inline detail::HttpRequestAwaiter operator co_await(std::shared_ptr<HttpRequest> request) {
    return {std::move(request)};
}

} // namespace engine::net
