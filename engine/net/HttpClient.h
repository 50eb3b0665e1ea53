#pragma once
// Sends HTTP(S) and file:// requests on libcurl's multi interface. The transfers run on a thread of the
// client's own, so bytes keep arriving between frames and a request goes out as soon as it is sent; the
// player loop calls Poll in the completions phase of every frame (tests may call it themselves), which
// reports progress and finishes the completed requests on the main thread. TLS peers are always
// verified. Send, Poll and the rest: main thread only.

#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpCache.h"
#include "engine/net/HttpRequest.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::net {

class HttpTransfer;

class HttpClient {
public:
    static HttpClient& Instance();
    ~HttpClient();

    // Starts the request; returns it so a routine can co_await it. A request is sent once.
    std::shared_ptr<HttpRequest> Send(std::shared_ptr<HttpRequest> request);
    // Reports progress and finishes the completed requests; the player loop calls it once a frame.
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
    // A transfer to add to the multi handle or to take out of it, in the order asked.
    struct Change {
        HttpTransfer* transfer;
        bool add;
    };
    // A transfer the thread took out of the multi handle: done, or cancelled.
    struct Ended {
        HttpTransfer* transfer;
        long status;
        std::string error;
    };

    HttpClient();
    void Cancel(HttpTransfer* transfer);
    void Finish(HttpTransfer& transfer, long status, std::string error);
    void ReportProgress();
    // What arrived since the last report, as onProgress takes it; none when nothing did or nobody listens.
    static std::optional<std::pair<std::int64_t, std::int64_t>> ProgressOf(HttpTransfer& transfer);
    void Ask(Change change);

    // The transfer thread.
    void Run(std::stop_token stop);
    void ApplyChanges();
    void CollectEnded();

    void* multi_ = nullptr;
    // Main thread: running requests' transfers, and cancelled ones the thread has not let go of yet.
    std::unordered_map<HttpTransfer*, std::unique_ptr<HttpTransfer>> transfers_;
    std::unordered_map<HttpTransfer*, std::unique_ptr<HttpTransfer>> cancelled_;
    std::unique_ptr<HttpCache> cache_;
    std::string userAgent_ = "timing/0.1";
    double defaultStallSeconds_ = 30;
    PlayerLoop::Hook hook_;

    std::mutex mutex_; // guards changes_ and ended_
    std::vector<Change> changes_;
    std::vector<Ended> ended_;
    std::unordered_set<HttpTransfer*> inMulti_; // the thread's
    std::jthread thread_;                       // last: stopped before the rest goes
};

} // namespace engine::net
