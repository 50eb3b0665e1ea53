// The download of a session's topic files: their sizes by HEAD, then each file into its store. A topic
// whose size or file cannot be fetched, or whose text does not read, is logged and skipped.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/net/HttpClient.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/library/WorkerPool.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/negotiation/NegotiateConnectionCommand.h"
#include "feed/negotiation/StatusFiles.h"
#include "feed/negotiation/TopicReaders.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace StreamFeeds {

using namespace Negotiation;
using FeedHandler::FeedHandlerFactory;

namespace {

// The topic's file name, or empty when the session type names none for that class.
std::string FeedName(std::type_index type, const std::string& sessionType) {
    try {
        return FeedHandlerFactory::GetFeedName(type, sessionType);
    } catch (const std::exception&) {
        return {};
    }
}

// The one Content-Length of a response as a 32-bit size.
std::optional<std::int32_t> ContentLength(const engine::net::HttpRequest& request) {
    const auto values = request.responseHeaders().GetAll(NegotiateConnectionCommand::HEADER_CONTENT_LENGTH);
    if (values.size() != 1) return std::nullopt;
    std::int32_t size = 0;
    const std::string& text = values.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 0) return std::nullopt;
    return size;
}

// Requests still running when the download stops (a cancel) are aborted and stop reporting.
struct AbortUnfinished {
    std::vector<std::shared_ptr<engine::net::HttpRequest>>& requests;
    ~AbortUnfinished() {
        for (auto& request : requests) {
            if (!request) continue;
            request->onProgress = nullptr;
            if (!request->isDone()) request->Abort();
        }
    }
};

float Fraction(std::int64_t done, std::int32_t total) {
    return total > 0 ? static_cast<float>(static_cast<double>(done) / total) : 0.0f;
}

// What a file may bring: twice its announced size and a little more.
std::int64_t FileAllowance(std::int64_t announced) {
    return 2 * announced + (std::int64_t(1) << 20);
}

// What all files may bring together: each file's allowance, and a line's bound for a file without a
// size.
std::int64_t DownloadAllowance(const std::vector<std::int64_t>& announced) {
    std::int64_t allowance = 0;
    for (const std::int64_t size : announced)
        allowance += size >= 0 ? FileAllowance(size) : UNANNOUNCED_FILE_ALLOWANCE;
    return allowance;
}

// A cut or failed transfer may succeed again; a refusal, a missing file or a bound passed will not.
bool Retryable(const engine::net::HttpRequest& request) {
    if (request.cancelled() || request.refusedAsTooLarge()) return false;
    if (!request.error().empty()) return true;
    return request.status() >= 500 || request.status() == 408 || request.status() == 429;
}

// Where the next try of a cut transfer starts: after the bytes already read when the server takes
// byte ranges, else at the first byte (those read are passed over again, and charged again).
std::int64_t ResumeFrom(engine::net::HttpRequest& request, const Negotiation::TopicStream& stream) {
    const auto ranges = request.responseHeaders().Get("Accept-Ranges");
    const bool resumable = ranges && *ranges == "bytes" && (request.status() == 200 || request.status() == 206);
    if (resumable) return stream.Received(); // still charged: the bytes came once
    request.ReleaseBudget();
    return 0;
}

// Where in the file a response's body starts: a range answer's first byte, else the first; -1 for
// a range answer that names none.
std::int64_t BodyStart(long status, const engine::net::HttpHeaders& headers) {
    if (status != 206) return 0;
    const auto range = headers.Get("Content-Range");
    constexpr std::string_view unit = "bytes ";
    if (!range || !range->starts_with(unit)) return -1;
    std::int64_t start = 0;
    const char* end = range->data() + range->size();
    const auto [next, error] = std::from_chars(range->data() + unit.size(), end, start);
    return error == std::errc() && next != end && *next == '-' ? start : -1;
}

// Hands a response's body to its topic's stream as it arrives (on the client's transfer thread). An
// error's body is not the file.
std::function<bool(long, const engine::net::HttpHeaders&, std::string_view)>
BodyInto(std::shared_ptr<Negotiation::TopicStream> stream) {
    return [stream = std::move(stream), at = std::int64_t(-1)](long status, const engine::net::HttpHeaders& headers,
                                                               std::string_view piece) mutable {
        if (status < 200 || status >= 300) return true;
        if (at < 0) at = BodyStart(status, headers);
        if (at < 0 || !stream->Receive(at, piece)) return false;
        at += static_cast<std::int64_t>(piece.size());
        return true;
    };
}

} // namespace

engine::Routine NegotiateConnectionCommand::DownloadSession(std::string folder, bool keyframeFiles) {
    SendProgressMessage("Download session ...", 0, 0);
    std::int32_t total = 0;
    if (loadedSessionInfo) {
        const std::string type = loadedSessionInfo->Type;
        const std::string_view pattern = keyframeFiles ? PATTERN_JSONFILE : PATTERN_JSONSTREAM;
        const auto& mappings = FeedHandlerFactory::GetFeedTypes(type);
        std::vector<std::string> addresses;
        for (const auto& mapping : mappings) {
            const std::string name = FeedName(mapping.Type, type);
            addresses.push_back(name.empty() ? std::string() : engine::Format(pattern, folder, name));
        }
        // Every file is asked for right after the sizes, and each is read into its store on a thread
        // of its own while it arrives; the topics are still announced, logged and counted in their
        // order. What the files may bring is bounded by the sizes announced, each file's and all
        // together.
        std::vector<std::shared_ptr<engine::net::HttpRequest>> requests(mappings.size());
        const AbortUnfinished abortUnfinished{requests};
        std::vector<std::shared_ptr<Negotiation::TopicStream>> streams(mappings.size());
        std::vector<std::int64_t> sizes(mappings.size(), 0);
        std::vector<std::int64_t> announced(mappings.size(), -1);
        std::vector<std::int64_t> resumeFrom(mappings.size(), 0);
        // A file that ended before its size came: finished or refused by its bound once the sizes are in.
        std::vector<bool> early(mappings.size(), false);
        std::vector<bool> refused(mappings.size(), false);
        bool sizesIn = false;
        const auto budget = std::make_shared<engine::net::ByteBudget>(DownloadAllowance(announced));
        std::int64_t downloaded = 0;
        std::size_t current = mappings.size();
        // A file past its allowance is refused and dropped from its store.
        const auto oversized = [&](std::size_t i) {
            return announced[i] >= 0 && streams[i]->Received() > FileAllowance(announced[i]);
        };
        const auto refuse = [&](std::size_t i, engine::net::HttpRequest& request) {
            refused[i] = true;
            request.ReleaseBudget();
            streams[i]->Drop();
        };
        const auto send = [&, this](std::size_t i) {
            auto request = engine::net::HttpRequest::Get(addresses[i]);
            request->stallTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
            request->budget = budget;
            request->largeBody = true;
            request->rangeFrom = resumeFrom[i];
            request->onBody = BodyInto(streams[i]);
            if (announced[i] >= 0) request->maxReceivedBytes = FileAllowance(announced[i]);
            request->onProgress = [this, &downloaded, &total, &current, i](std::int64_t received, std::int64_t) {
                ExtendBound();
                if (current != i) return;
                SendProgressMessage("Load session info: Load", Fraction(downloaded + received, total), total,
                                    false);
            };
            request->OnCompleted([this, &sizes, &streams, &early, &announced, &sizesIn, &oversized, &refuse,
                                  i](engine::AsyncOperation& operation) {
                auto& done = static_cast<engine::net::HttpRequest&>(operation);
                if (ended_ || !done.Succeeded()) return;
                ExtendBound();
                if (!sizesIn && announced[i] < 0) {
                    early[i] = true;
                    return;
                }
                // The transfer may have ended before its bound was set from the size.
                if (oversized(i)) {
                    refuse(i, done);
                    return;
                }
                sizes[i] = streams[i]->Received();
                streams[i]->Finish();
            });
            requests[i] = request;
            engine::net::HttpClient::Instance().Send(request);
        };
        const std::function<void()> askForFiles = [&] {
            for (std::size_t i = 0; i < mappings.size(); ++i) {
                if (addresses[i].empty()) continue;
                streams[i] = readers_->Open(DataProcessor->GetFeedHandler(FeedName(mappings[i].Type, type)),
                                            keyframeFiles);
                send(i);
            }
        };
        co_await SumFileSizes(addresses, total, announced, askForFiles);
        if (ended_) co_return;
        // The bounds of the files whose sizes came while they were already downloading (the transfers
        // charge the budget meanwhile, so it moves by the difference).
        budget->remaining +=
            DownloadAllowance(announced) - DownloadAllowance(std::vector<std::int64_t>(mappings.size(), -1));
        for (std::size_t i = 0; i < mappings.size(); ++i)
            if (requests[i] && announced[i] >= 0) requests[i]->maxReceivedBytes = FileAllowance(announced[i]);
        sizesIn = true;
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            if (!early[i]) continue;
            early[i] = false;
            if (oversized(i)) {
                refuse(i, *requests[i]);
                continue;
            }
            sizes[i] = streams[i]->Received();
            streams[i]->Finish();
        }
        SendProgressMessage("", 0, total);
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            SendProgressMessage("Download session: " + engine::ShortTypeName(mappings[i].Type),
                                Fraction(downloaded, total), total);
            if (!requests[i]) {
                engine::Log::Error("Unable to load data for {0}", engine::ShortTypeName(mappings[i].Type));
                continue;
            }
            engine::Log::Info(addresses[i]);
            current = i;
            for (int attempt = 1;; ++attempt) {
                co_await requests[i];
                if (ended_) co_return;
                requests[i]->onProgress = nullptr;
                if (requests[i]->Succeeded() || attempt == TOPIC_DOWNLOAD_ATTEMPTS || !Retryable(*requests[i]))
                    break;
                engine::Log::Warning("{0} was cut or failed ({1}); trying again ({2} of {3})", addresses[i],
                                     RequestError(*requests[i]), attempt + 1, TOPIC_DOWNLOAD_ATTEMPTS);
                resumeFrom[i] = ResumeFrom(*requests[i], *streams[i]);
                co_await engine::WaitForSeconds(TOPIC_RETRY_DELAY_SECONDS);
                if (ended_) co_return;
                send(i);
            }
            if (refused[i]) {
                engine::Log::Warning("{0} could not be downloaded (response larger than allowed); the topic is "
                                     "skipped",
                                     addresses[i]);
                continue;
            }
            if (!requests[i]->Succeeded()) {
                engine::Log::Warning("{0} could not be downloaded ({1}); the topic is skipped", addresses[i],
                                     RequestError(*requests[i]));
                requests[i]->ReleaseBudget();
                streams[i]->Drop();
                continue;
            }
            downloaded += sizes[i];
            requests[i].reset();
        }
        // Reading what has come waits for no server: the bound holds off meanwhile.
        co_await engine::WaitUntil([this] {
            ExtendBound();
            return ended_ || readers_->Done();
        });
        if (ended_) co_return;
        // Off this thread: handing the memory back takes a while, and the first snapshot need not wait.
        StreamLibrary::WorkerPool::Shared().ReleaseBuffersLater();
    }
    SendProgressMessage("Download session: Complete.", 1, total);
    DataProcessor->InitEpoch();
    OmbrixService->OnKeyframe.Invoke();
    OmbrixService->OnDelta.Invoke();
}

engine::Routine NegotiateConnectionCommand::SumFileSizes(const std::vector<std::string>& addresses,
                                                         std::int32_t& total, std::vector<std::int64_t>& announced,
                                                         const std::function<void()>& afterAsking) {
    SendProgressMessage("Getting file sizes", 0, 0);
    // Every size is asked for at once and taken in the topics' order.
    std::vector<std::shared_ptr<engine::net::HttpRequest>> requests(addresses.size());
    const AbortUnfinished abortUnfinished{requests};
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (addresses[i].empty()) continue;
        requests[i] = engine::net::HttpRequest::Head(addresses[i]);
        requests[i]->timeoutSeconds = REQUEST_TIMEOUT_SECONDS;
        engine::net::HttpClient::Instance().Send(requests[i]);
    }
    afterAsking();
    // Every answer that has arrived is taken in the same frame; a wait lasts only until the next one.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (!requests[i]) continue;
        co_await requests[i];
        if (ended_) co_return;
        const auto size = requests[i]->Succeeded() ? ContentLength(*requests[i]) : std::nullopt;
        if (!size) continue;
        announced[i] = *size;
        // Saturates rather than wrapping: a total past 2 GiB would otherwise turn negative.
        sum = std::min<std::int64_t>(sum + *size, std::numeric_limits<std::int32_t>::max());
        total = static_cast<std::int32_t>(sum);
        SendProgressMessage("", 0, total);
    }
}

} // namespace StreamFeeds
