// The download of a session's topic files: their sizes by HEAD, then each file into its store. A topic
// whose size or file cannot be fetched, or whose text does not read, is logged and skipped.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/net/HttpClient.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/negotiation/NegotiateConnectionCommand.h"
#include "feed/negotiation/StatusFiles.h"
#include "feed/negotiation/TopicReaders.h"

#include <algorithm>
#include <charconv>
#include <limits>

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
        // soon as it arrives; the topics are still announced, logged and counted in their order.
        std::vector<std::shared_ptr<engine::net::HttpRequest>> requests(mappings.size());
        const AbortUnfinished abortUnfinished{requests};
        std::vector<std::int64_t> sizes(mappings.size(), 0);
        std::int64_t downloaded = 0;
        std::size_t current = mappings.size();
        const std::function<void()> askForFiles = [&] {
            for (std::size_t i = 0; i < mappings.size(); ++i) {
                if (addresses[i].empty()) continue;
                requests[i] = engine::net::HttpRequest::Get(addresses[i]);
                requests[i]->stallTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
                requests[i]->onProgress = [this, &downloaded, &total, &current, i](std::int64_t received,
                                                                                   std::int64_t) {
                    if (current != i) return;
                    SendProgressMessage("Load session info: Load", Fraction(downloaded + received, total),
                                        total, false);
                };
                requests[i]->OnCompleted([this, &sizes, i, keyframeFiles,
                                          name = FeedName(mappings[i].Type, type)](
                                             engine::AsyncOperation& operation) {
                    auto& request = static_cast<engine::net::HttpRequest&>(operation);
                    if (ended_ || !request.Succeeded()) return;
                    sizes[i] = static_cast<std::int64_t>(request.ResponseBody().size());
                    readers_->Start(DataProcessor->GetFeedHandler(name), request.TakeBody(), keyframeFiles);
                });
                engine::net::HttpClient::Instance().Send(requests[i]);
            }
        };
        co_await SumFileSizes(addresses, total, askForFiles);
        if (ended_) co_return;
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
            co_await requests[i];
            if (ended_) co_return;
            requests[i]->onProgress = nullptr;
            if (!requests[i]->Succeeded()) {
                engine::Log::Warning("{0} could not be downloaded ({1}); the topic is skipped", addresses[i],
                                     RequestError(*requests[i]));
                continue;
            }
            downloaded += sizes[i];
            requests[i].reset();
        }
        co_await engine::WaitUntil([this] { return ended_ || readers_->Done(); });
        if (ended_) co_return;
    }
    SendProgressMessage("Download session: Complete.", 1, total);
    DataProcessor->InitEpoch();
    OmbrixService->OnKeyframe.Invoke();
    OmbrixService->OnDelta.Invoke();
}

engine::Routine NegotiateConnectionCommand::SumFileSizes(const std::vector<std::string>& addresses,
                                                         std::int32_t& total,
                                                         const std::function<void()>& afterAsking) {
    SendProgressMessage("Getting file sizes", 0, 0);
    // Every size is asked for at once and taken in the topics' order.
    std::vector<std::shared_ptr<engine::net::HttpRequest>> requests;
    const AbortUnfinished abortUnfinished{requests};
    for (const std::string& address : addresses) {
        if (address.empty()) continue;
        requests.push_back(engine::net::HttpRequest::Head(address));
        requests.back()->timeoutSeconds = REQUEST_TIMEOUT_SECONDS;
        engine::net::HttpClient::Instance().Send(requests.back());
    }
    afterAsking();
    std::int64_t sum = 0;
    for (const auto& request : requests) {
        co_await request;
        if (ended_) co_return;
        const auto size = request->Succeeded() ? ContentLength(*request) : std::nullopt;
        if (!size) continue;
        // Saturates rather than wrapping: a total past 2 GiB would otherwise turn negative.
        sum = std::min<std::int64_t>(sum + *size, std::numeric_limits<std::int32_t>::max());
        total = static_cast<std::int32_t>(sum);
        SendProgressMessage("", 0, total);
        co_await engine::NextFrame();
        if (ended_) co_return;
    }
}

} // namespace StreamFeeds
