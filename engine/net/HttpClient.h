#pragma once
// Sends HTTP(S) and file:// requests on libcurl's multi interface. The player loop drives it in the
// completions phase of every frame (tests may call Poll themselves): transfers progress without blocking
// and completed requests finish on the main thread. Requests sent during a frame already go out at its
// end, so a quick answer is finished in the next frame rather than the one after. TLS peers are always verified. Main thread only.

#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpCache.h"
#include "engine/net/HttpRequest.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::net {

class HttpTransfer;

class HttpClient {
public:
    static HttpClient& Instance();
    ~HttpClient();

    // Starts the request; returns it so a routine can co_await it. A request is sent once.
    std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request);
    // Runs the transfers and finishes the completed ones; the player loop calls it once a frame.
    void Poll();
    // Cancels every running request (shut-down).
    void AbortAll();
    std::size_t activeCount() const { return transfers_.size(); }

    // The disk cache used by requests with useCache; none by default.
    void SetCache(std::unique_ptr<HttpCache> cache) { cache_ = std::move(cache); }
    HttpCache* cache() const { return cache_.get(); }
    void SetUserAgent(std::string userAgent) { userAgent_ = std::move(userAgent); }
    // The stall time-out of requests that set no time-out of their own.
    void SetDefaultStallTimeout(double seconds) { defaultStallSeconds_ = seconds; }
    double defaultStallTimeout() const { return defaultStallSeconds_; }

private:
    HttpClient();
    void Remove(HttpTransfer* transfer, long status, std::string error);
    void StartSent();

    void* multi_ = nullptr;
    std::unordered_map<void*, std::unique_ptr<HttpTransfer>> transfers_;
    std::unique_ptr<HttpCache> cache_;
    std::string userAgent_ = "timing/0.1";
    double defaultStallSeconds_ = 30;
    bool unstarted_ = false;
    PlayerLoop::Hook hook_;
    PlayerLoop::Hook startHook_;
};

} // namespace engine::net
