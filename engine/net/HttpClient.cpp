/*
 * Runs HTTP and file requests on one transfer thread that drives a curl multi handle, while the
 * main thread owns the requests and their results. Send wraps a request in an HttpTransfer and
 * queues a change; Run applies the changes, lets curl work and queues what has ended. Poll, called
 * from the frame hook, takes the ended transfers, copies their results into the requests and
 * completes them. The two queues, changes_ and ended_, are guarded by mutex_, and progress crosses
 * through atomics. A transfer may be destroyed only after the thread has taken its handle out.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/UrlText.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <curl/curl.h>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine::net {

// One curl easy handle and what it received. Made and destroyed on the main thread; while the handle
// is in the multi handle only the transfer thread touches it and the response fields, which the main
// thread then takes over; the counters are read by the main thread for progress meanwhile.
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
    // Besides reporting progress, this is where a running transfer notices a cancel when no body
    // data arrives.
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
    // Counts bytes received over the wire against the request's bounds; false once one is passed.
    bool Receive(std::int64_t received);
    bool Encoded() const;

    std::shared_ptr<HttpRequest> request_;
    // Holds raw pointers to this object and its error buffer, so a transfer must not move; it
    // lives behind a unique_ptr.
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool isFile_ = false;
    std::string range_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    // The response, the transfer thread's until the transfer ends.
    std::string body_;
    HttpHeaders responseHeaders_;
    std::int64_t received_ = 0; // over the wire
    // What this transfer took from the shared budget; Finish hands the sum to the request so that
    // ReleaseBudget can return it.
    std::int64_t charged_ = 0;
    bool tooLarge_ = false;
    // The reason a callback stopped the transfer. It replaces curl's own text, which would only
    // say that a callback failed.
    std::string refusal_;
    std::int64_t delivered_ = 0; // body bytes handed to the request's onBody

    // Progress, read by the main thread while the transfer runs.
    std::atomic<std::int64_t> bodyBytes_ = 0;
    // From Content-Length; -1 while the length is not known.
    std::atomic<std::int64_t> expectedBytes_ = -1;
    std::atomic<std::int64_t> now_ = 0;
    std::atomic<std::int64_t> total_ = 0;
    std::int64_t reported_ = 0; // main thread: now_ at the last progress report

    // Set on the main thread by Cancel and read in the callbacks, which then make curl stop.
    std::atomic<bool> cancelled_ = false;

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
// curl's largest read buffer: fewer, larger reads of a large body.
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
    // With no scheme allowed for redirects, following is switched off below, so the value given
    // here has no effect.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, *redirects ? redirects : "http");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, r.followRedirects && *redirects ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(r.maxRedirects));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000));
    if (r.timeoutSeconds > 0)
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    // The request's own stall limit comes first; a request with only a total time-out gets no
    // stall check; the rest use the client's default. So a total of 30 and no stall limit gives 0
    // here.
    const double stall = r.stallTimeoutSeconds > 0 ? r.stallTimeoutSeconds
                         : r.timeoutSeconds > 0    ? 0
                                                   : defaultStallSeconds;
    if (stall > 0) {
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl counts whole seconds and takes 0 as no check, so a limit of 0.5 is raised to 1.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(stall)));
    }
    if (r.rangeFrom > 0 && r.method == HttpMethod::Get) {
        // An open-ended range: starting at 1000 gives "1000-", the rest of the file.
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
        // curl keeps this pointer and does not copy the body, so requestBody must stay unchanged
        // until the transfer ends; request_ keeps it alive. The size set above lets the body
        // contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, r.requestBody.data());
    }
    for (const auto& [name, value] : r.requestHeaders.Fields()) {
        // For curl, "Name:" with nothing behind it removes a header; "Name;" sends it with an
        // empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers_ = curl_slist_append(headers_, line.c_str());
    }
    // No "Expect: 100-continue" round trip on posts.
    if (r.method == HttpMethod::Post) headers_ = curl_slist_append(headers_, "Expect:");
    if (headers_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

HttpTransfer::~HttpTransfer() {
    // The handle goes first, since it still refers to the header list.
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

// Runs on the transfer thread, and so does the request's onBody. Returning fewer bytes than were
// offered makes curl end the transfer with a write error; the flags set here tell Finish the real
// reason.
std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    if (transfer->cancelled_) return 0;
    const HttpRequest& r = *transfer->request_;
    std::size_t bytes = size * count;
    const std::int64_t body = r.onBody ? transfer->delivered_ : static_cast<std::int64_t>(transfer->body_.size());
    // Counts decoded bytes, before the chunk is kept. With a limit of 100 and 90 bytes held, a
    // chunk of 20 stops the transfer and is not added.
    if (body + static_cast<std::int64_t>(bytes) > r.maxBodyBytes) {
        transfer->tooLarge_ = true;
        return 0;
    }
    // Without a content encoding the body's bytes are the wire's.
    if (!transfer->Encoded() && !transfer->Receive(transfer->received_ + static_cast<std::int64_t>(bytes)))
        return 0;
    if (r.onBody) {
        // A file transfer has no response code, so its reader is told 200.
        long status = 200;
        if (!transfer->isFile_) curl_easy_getinfo(transfer->easy_, CURLINFO_RESPONSE_CODE, &status);
        if (!r.onBody(status, transfer->responseHeaders_, std::string_view(data, bytes))) {
            transfer->refusal_ = "the body was refused by its reader";
            return 0;
        }
        transfer->delivered_ += static_cast<std::int64_t>(bytes);
        transfer->bodyBytes_ = transfer->delivered_;
        return bytes;
    }
    transfer->body_.append(data, bytes);
    transfer->bodyBytes_ = static_cast<std::int64_t>(transfer->body_.size());
    return bytes;
}

// Called by curl with one header line at a time, line end included; Trim removes that from the
// value.
std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    HttpHeaders& headers = transfer->responseHeaders_;
    std::string_view line(data, size * count);
    // A new status line (after a redirect or a 100) starts a new header set.
    if (StartsWithNoCase(line, "HTTP/")) {
        headers.Clear();
        return size * count;
    }
    std::size_t colon = line.find(':');
    // Lines without a colon, such as the blank one that ends the headers, are passed over.
    if (colon == std::string_view::npos) return size * count;
    std::string name = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    if (HttpHeaders::NameEquals(name, "Content-Length")) {
        try {
            transfer->expectedBytes_ = std::stoll(value);
        } catch (const std::exception&) {
            // A length that is not a number or does not fit counts as unknown.
            transfer->expectedBytes_ = -1;
        }
    }
    headers.Add(std::move(name), std::move(value));
    return size * count;
}

// Decides where wire bytes are counted: in OnBody for a plain body, in OnProgress for an encoded
// one, because curl has already decoded what OnBody gets.
bool HttpTransfer::Encoded() const {
    const std::optional<std::string> encoding = responseHeaders_.Get("Content-Encoding");
    return encoding && !HttpHeaders::NameEquals(*encoding, "identity");
}

bool HttpTransfer::Receive(std::int64_t received) {
    const HttpRequest& r = *request_;
    // The argument is the total so far, not a step, so a repeated report charges nothing. With
    // received_ at 100, a report of 150 charges 50, and fails if the budget has only 40 left.
    const std::int64_t more = received - received_;
    if (more <= 0) return true;
    const std::int64_t bound = r.maxReceivedBytes;
    // A negative bound means no limit.
    const bool overBound = bound >= 0 && received > bound;
    const bool overBudget = r.budget && r.budget->remaining < more;
    if (overBound || overBudget) {
        tooLarge_ = true;
        refusal_ = overBound ? "response larger than allowed" : "the download's byte budget is spent";
        return false;
    }
    received_ = received;
    if (r.budget) {
        r.budget->remaining -= more;
        charged_ += more;
    }
    return true;
}

int HttpTransfer::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    // A result other than 0 makes curl abort the transfer.
    if (transfer->cancelled_) return 1;
    if (transfer->Encoded() && !transfer->Receive(static_cast<std::int64_t>(now))) return 1;
    transfer->total_ = static_cast<std::int64_t>(total);
    transfer->now_ = static_cast<std::int64_t>(now);
    return 0;
}

// ---- client

HttpClient& HttpClient::Instance() {
    // Built before the client and therefore destroyed after it, so curl's global state outlasts
    // every handle the client cleans up.
    static CurlGlobal global;
    static HttpClient client;
    return client;
}

// The thread uses multi_ as soon as it starts, so multi_ must be declared before thread_: members
// are initialised in the order of their declaration, not of this list.
HttpClient::HttpClient()
    : multi_(curl_multi_init())
    , hook_(PlayerLoop::AddHook(FramePhase::Completions, [this] { Poll(); }))
    , thread_([this](std::stop_token stop) { Run(stop); }) {}

// The order matters: the hook goes first, then the thread is woken and joined, and only then may
// this thread touch inMulti_. Handles leave the multi handle before their transfers are destroyed,
// and the multi handle is cleaned up last.
HttpClient::~HttpClient() {
    hook_.Remove();
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    for (HttpTransfer* transfer : inMulti_)
        curl_multi_remove_handle(multi_, transfer->easy());
    transfers_.clear();
    cancelled_.clear();
    curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::shared_ptr<HttpRequest> request) {
    // A request can be sent once; a second call returns it unchanged.
    if (!request || request->sent_) return request;
    request->sent_ = true;
    if (request->useCache && cache_ && request->method == HttpMethod::Get) {
        if (std::optional<std::string> body = cache_->Load(request->url)) {
            request->body_ = std::move(*body);
            request->bytesReceived_ = static_cast<std::int64_t>(request->body_.size());
            request->fromCache_ = true;
            // The completion is posted, not called here, and the captured pointer keeps the
            // request alive until it runs.
            MainThread::Post([request] { request->Finish(200, {}); });
            return request;
        }
    }
    auto transfer = std::make_unique<HttpTransfer>(request, userAgent_, defaultStallSeconds_);
    HttpTransfer* raw = transfer.get();
    transfers_.emplace(raw, std::move(transfer));
    // The raw pointer is the key in transfers_. Finish and Cancel clear abort_ before the transfer
    // can go away.
    request->abort_ = [this, raw] { Cancel(raw); };
    Ask({raw, true});
    return request;
}

void HttpClient::Ask(Change change) {
    {
        std::lock_guard guard(mutex_);
        changes_.push_back(change);
    }
    // Ends the thread's wait. If the thread is not waiting yet, curl remembers the wake-up and the
    // next wait returns at once, so the change is not left lying.
    curl_multi_wakeup(multi_);
}

// The request completes at once; the transfer goes once the thread has taken it out.
void HttpClient::Cancel(HttpTransfer* transfer) {
    auto found = transfers_.find(transfer);
    if (found == transfers_.end()) return;
    transfer->cancelled_ = true;
    // The thread may be inside this transfer right now, so it is kept here until Poll sees it
    // reported as ended.
    cancelled_.emplace(transfer, std::move(found->second));
    transfers_.erase(found);
    // Queued behind the transfer's own add, so the thread cannot see the removal first.
    Ask({transfer, false});
    // Keeps the request alive through Finish, whatever its callbacks let go of.
    std::shared_ptr<HttpRequest> request = transfer->shared();
    request->abort_ = nullptr;
    request->cancelled_ = true;
    request->Finish(0, "cancelled");
}

void HttpClient::Poll() {
    std::vector<Ended> ended;
    {
        std::lock_guard guard(mutex_);
        // Swapped out so that the lock is not held while callbacks run, which may call Send or
        // Cancel and lock it again.
        ended.swap(ended_);
    }
    for (Ended& end : ended) {
        // The thread is done with a cancelled transfer now, and erasing it destroys it. Its
        // request was completed in Cancel.
        if (cancelled_.erase(end.transfer) > 0) continue;
        auto found = transfers_.find(end.transfer);
        if (found == transfers_.end()) continue;
        std::unique_ptr<HttpTransfer> owned = std::move(found->second);
        transfers_.erase(found);
        // The last bytes are reported before the request completes, as they would be while it ran.
        if (auto progress = ProgressOf(*owned)) {
            std::shared_ptr<HttpRequest> request = owned->shared();
            request->onProgress(progress->first, progress->second);
            if (request->isDone()) continue;
        }
        Finish(*owned, end.status, std::move(end.error));
    }
    ReportProgress();
}

// Copies the counters into the request and returns the pair for onProgress, or nothing when no new
// bytes came or nobody listens. An unknown total is given as -1.
std::optional<std::pair<std::int64_t, std::int64_t>> HttpClient::ProgressOf(HttpTransfer& transfer) {
    const std::int64_t now = transfer.now_;
    HttpRequest& r = transfer.request();
    r.bytesReceived_ = transfer.bodyBytes_;
    r.expectedBytes_ = transfer.expectedBytes_;
    if (now <= transfer.reported_) return std::nullopt;
    transfer.reported_ = now;
    const std::int64_t total = transfer.total_;
    // Held below 1 because receiving the last byte does not complete a request: 500 of 500 bytes
    // still shows 0.99 until Finish.
    if (total > 0) r.SetProgress(std::min(0.99f, static_cast<float>(now) / static_cast<float>(total)));
    if (!r.onProgress) return std::nullopt;
    return std::pair{now, total > 0 ? total : std::int64_t(-1)};
}

// The thread has reported the transfer as ended, so its plain fields can be moved out without a
// lock.
void HttpClient::Finish(HttpTransfer& transfer, long status, std::string error) {
    std::shared_ptr<HttpRequest> request = transfer.shared();
    request->abort_ = nullptr;
    request->body_ = std::move(transfer.body_);
    request->responseHeaders_ = std::move(transfer.responseHeaders_);
    request->bytesReceived_ = request->onBody ? transfer.delivered_ : static_cast<std::int64_t>(request->body_.size());
    request->expectedBytes_ = transfer.expectedBytes_;
    request->charged_ += transfer.charged_;
    request->tooLarge_ = transfer.tooLarge_;
    if (!transfer.refusal_.empty()) {
        // A stop asked for by a callback reaches here as a curl write or abort error; the stored
        // reason is put in its place.
        error = transfer.refusal_;
    } else if (transfer.tooLarge_) {
        error = "response too large";
    }
    // Partial answers (206) and errors stay out of the cache.
    if (error.empty() && status == 200 && request->useCache && cache_ && request->method == HttpMethod::Get)
        cache_->Store(request->url, request->body_);
    request->Finish(status, std::move(error));
}

// Once a frame, for each request that received bytes since: a listener may send or cancel requests.
void HttpClient::ReportProgress() {
    // Collected first because a listener that sends or cancels changes transfers_, which would
    // break the loop over it. The shared pointers keep the requests alive, and isDone skips one
    // that an earlier listener cancelled.
    std::vector<std::pair<std::shared_ptr<HttpRequest>, std::pair<std::int64_t, std::int64_t>>> moved;
    for (auto& [raw, transfer] : transfers_)
        if (auto progress = ProgressOf(*transfer)) moved.push_back({transfer->shared(), *progress});
    for (auto& [request, progress] : moved)
        if (request->onProgress && !request->isDone()) request->onProgress(progress.first, progress.second);
}

void HttpClient::AbortAll() {
    // Cancel removes the entry and may run callbacks that change the map, so begin is taken anew
    // each time.
    while (!transfers_.empty())
        Cancel(transfers_.begin()->first);
}

// ---- transfer thread

void HttpClient::Run(std::stop_token stop) {
    constexpr int IdleWaitMs = 1000;
    while (!stop.stop_requested()) {
        ApplyChanges();
        int running = 0;
        curl_multi_perform(multi_, &running);
        CollectEnded();
        // Woken at once by a change; curl shortens the wait to its own next time-out.
        curl_multi_poll(multi_, nullptr, 0, IdleWaitMs, nullptr);
    }
}

void HttpClient::ApplyChanges() {
    std::vector<Change> changes;
    {
        std::lock_guard guard(mutex_);
        changes.swap(changes_);
    }
    // Reported in one go under the lock after the loop, so that the lock is not held during curl
    // calls.
    std::vector<Ended> ended;
    for (const Change& change : changes) {
        if (change.add) {
            curl_multi_add_handle(multi_, change.transfer->easy());
            inMulti_.insert(change.transfer);
        } else if (inMulti_.erase(change.transfer) > 0) {
            curl_multi_remove_handle(multi_, change.transfer->easy());
            // Tells Poll that the transfer kept in cancelled_ can be destroyed.
            ended.push_back({change.transfer, 0, "cancelled"});
        }
    }
    if (ended.empty()) return;
    std::lock_guard guard(mutex_);
    for (Ended& end : ended)
        ended_.push_back(std::move(end));
}

void HttpClient::CollectEnded() {
    std::vector<Ended> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* self = nullptr;
        // Gives back the HttpTransfer that its constructor stored with CURLOPT_PRIVATE.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
        auto* transfer = static_cast<HttpTransfer*>(self);
        if (!transfer || inMulti_.erase(transfer) == 0) continue;
        // Read before the handle is removed, because removing it invalidates the message.
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        if (result == CURLE_FILE_COULDNT_READ_FILE && transfer->isFile()) {
            // A file that cannot be read looks like a missing page: status 404 and no error text.
            status = 404;
        } else if (result != CURLE_OK) {
            // The error buffer has the more exact text when curl filled it; otherwise the general
            // one for the code is used.
            error = *transfer->errorText() ? transfer->errorText() : curl_easy_strerror(result);
        } else if (transfer->isFile()) {
            // curl reports code 0 for files, so success gets the status an HTTP answer would have.
            status = 200;
        }
        curl_multi_remove_handle(multi_, message->easy_handle);
        ended.push_back({transfer, status, std::move(error)});
    }
    if (ended.empty()) return;
    std::lock_guard guard(mutex_);
    for (Ended& end : ended)
        ended_.push_back(std::move(end));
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

// Gives back what this request's transfers took from the budget. Clearing charged_ makes a second
// call add nothing.
void HttpRequest::ReleaseBudget() {
    if (budget) budget->remaining += charged_;
    charged_ = 0;
}

void HttpRequest::Abort() {
    if (isDone()) return;
    if (abort_) return abort_();
    // A request that was never sent has no transfer to cancel, so it completes right here.
    if (!sent_) {
        cancelled_ = true;
        Finish(0, "cancelled");
    }
}

void HttpRequest::Finish(long status, std::string error) {
    // The first result stands; a later one is dropped.
    if (isDone()) return;
    status_ = status;
    error_ = std::move(error);
    Complete();
}

} // namespace engine::net
