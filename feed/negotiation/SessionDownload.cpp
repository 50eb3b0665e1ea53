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

// The bytes of a cut transfer kept to resume from, when the server takes byte ranges; else none.
void KeepForResume(std::string& partial, engine::net::HttpRequest& request) {
    const auto ranges = request.responseHeaders().Get("Accept-Ranges");
    const bool resumable = ranges && *ranges == "bytes" && (request.status() == 200 || request.status() == 206);
    if (!resumable) {
        request.ReleaseBudget();
        partial.clear();
        return;
    }
    // Still charged: it stays in memory. A whole answer starts again from its first byte.
    if (request.status() == 200) partial.clear();
    partial += request.TakeBody();
}

// The whole body of a transfer that may have resumed: the kept bytes and the rest, when the server
// answered the range; else the body as it came.
std::string Resumed(std::string& partial, engine::net::HttpRequest& request) {
    std::string body = request.TakeBody();
    if (partial.empty()) return body;
    const auto range = request.responseHeaders().Get("Content-Range");
    if (request.status() == 206 && range && range->starts_with("bytes " + std::to_string(partial.size()) + "-"))
        body = std::move(partial) + body;
    partial.clear();
    return body;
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
        // Every file is asked for right after the sizes, and each is read into its store on a worker as
        // soon as it arrives; the topics are still announced, logged and counted in their order. What
        // the files may bring is bounded by the sizes announced, each file's and all together.
        std::vector<std::shared_ptr<engine::net::HttpRequest>> requests(mappings.size());
        const AbortUnfinished abortUnfinished{requests};
        std::vector<std::int64_t> sizes(mappings.size(), 0);
        std::vector<std::int64_t> announced(mappings.size(), -1);
        std::vector<std::string> partial(mappings.size()); // a cut file's bytes, for a resume
        // A file that came before its size: held until the sizes are in, then read or refused by its bound.
        std::vector<std::optional<std::string>> early(mappings.size());
        std::vector<bool> refused(mappings.size(), false);
        bool sizesIn = false;
        const auto budget = std::make_shared<engine::net::ByteBudget>(DownloadAllowance(announced));
        std::int64_t downloaded = 0;
        std::size_t current = mappings.size();
        const auto send = [&, this](std::size_t i) {
            auto request = engine::net::HttpRequest::Get(addresses[i]);
            request->stallTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
            request->budget = budget;
            request->largeBody = true;
            request->rangeFrom = static_cast<std::int64_t>(partial[i].size());
            if (announced[i] >= 0) request->maxReceivedBytes = FileAllowance(announced[i]);
            request->onProgress = [this, &downloaded, &total, &current, i](std::int64_t received, std::int64_t) {
                ExtendBound();
                if (current != i) return;
                SendProgressMessage("Load session info: Load", Fraction(downloaded + received, total), total,
                                    false);
            };
            request->OnCompleted([this, &sizes, &partial, &early, &announced, &sizesIn, i, keyframeFiles,
                                  name = FeedName(mappings[i].Type, type)](engine::AsyncOperation& operation) {
                auto& done = static_cast<engine::net::HttpRequest&>(operation);
                if (ended_ || !done.Succeeded()) return;
                ExtendBound();
                std::string body = Resumed(partial[i], done);
                if (!sizesIn && announced[i] < 0) {
                    early[i] = std::move(body);
                    return;
                }
                sizes[i] = static_cast<std::int64_t>(body.size());
                readers_->Start(DataProcessor->GetFeedHandler(name), std::move(body), keyframeFiles);
            });
            requests[i] = request;
            engine::net::HttpClient::Instance().Send(request);
        };
        const std::function<void()> askForFiles = [&] {
            for (std::size_t i = 0; i < mappings.size(); ++i)
                if (!addresses[i].empty()) send(i);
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
            std::string body = std::move(*early[i]);
            early[i].reset();
            if (announced[i] >= 0 && static_cast<std::int64_t>(body.size()) > FileAllowance(announced[i])) {
                refused[i] = true;
                requests[i]->ReleaseBudget();
                continue;
            }
            sizes[i] = static_cast<std::int64_t>(body.size());
            readers_->Start(DataProcessor->GetFeedHandler(FeedName(mappings[i].Type, type)), std::move(body),
                            keyframeFiles);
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
                KeepForResume(partial[i], *requests[i]);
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
                continue;
            }
            downloaded += sizes[i];
            requests[i].reset();
        }
        co_await engine::WaitUntil([this] { return ended_ || readers_->Done(); });
        if (ended_) co_return;
        StreamLibrary::WorkerPool::Shared().ReleaseBuffers();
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
