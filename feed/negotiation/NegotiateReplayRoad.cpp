// The replay road of the negotiation: session information and archive status from the content
// server, then the download of every topic file.
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/negotiation/NegotiateConnectionCommand.h"
#include "feed/negotiation/StatusFiles.h"

namespace StreamFeeds {

using namespace Negotiation;

namespace {

// A request sent ahead and not used, cancelled when the road ends.
struct CancelUnused {
    std::shared_ptr<engine::net::HttpRequest> request;
    // Covers the early returns of the road once the request is out. After LoadArchiveStatus has
    // taken the request, the pointer here is null and nothing is aborted.
    ~CancelUnused() {
        if (request && !request->isDone()) request->Abort();
    }
};

std::shared_ptr<engine::net::HttpRequest> ArchiveStatusRequest(const std::string& folder) {
    return StatusFileRequest(CacheBusted(folder, FILENAME_ARCHIVE_STATUS));
}

} // namespace

// An awaited step may end the negotiation itself, so ended_ is read right after each co_await;
// going on would call End again for a negotiation that is over. The data fixes the order: the
// session info gives the folder and the type, the folder gives the archive status, and the type
// gives the handlers the download needs.
engine::Routine NegotiateConnectionCommand::ReplayRoad(ReplaySource source) {
    WaitFor("the content server");
    // The archive status of the folder the description names is asked for beside the session
    // information rather than a round trip after it.
    CancelUnused early;
    // Without a folder from the description the address depends on the session info's Path, so
    // nothing can be asked for yet and early stays null.
    if (source.folderFromDescription)
        early.request = engine::net::HttpClient::Instance().Send(ArchiveStatusRequest(config->CdnBaseUrl));
    co_await LoadSessionInfoFromCdn();
    if (ended_) co_return;
    if (!loadedSessionInfo) co_return End(false, "Unable to load SessionInfo");
    const std::optional<std::string> folder =
        source.folderFromDescription ? std::optional<std::string>(config->CdnBaseUrl)
                                     : ResolveSessionFolder(config->CdnBaseUrl, loadedSessionInfo->Path);
    if (!folder) co_return End(false, "Unable to load SessionInfo");
    // Set before FillSessionModel, so the model is filled from an info whose Path is already the
    // resolved folder.
    loadedSessionInfo->Path = *folder;
    FillSessionModel(loadedSessionInfo);
    co_await LoadArchiveStatus(*folder, std::move(early.request));
    if (ended_) co_return;
    // A body that did not read leaves archiveStatus empty and ends the road just like an archive
    // that is not complete, before a topic file is asked for.
    if (!archiveStatus || archiveStatus->Status != ArchiveStatus::StatusEnum::Complete)
        co_return End(false, "Unable to load ArchiveStatus");
    if (!BuildFeedHandlers(loadedSessionInfo->Type)) co_return;
    co_await DownloadSession(*folder, source.keyframeFiles);
    if (ended_) co_return;
    End(true);
}

// Leaves its result in loadedSessionInfo, which stays null once the tries are used up; ReplayRoad
// turns that into the failure. A failed transfer and an empty or unreadable body each cost one
// try.
engine::Routine NegotiateConnectionCommand::LoadSessionInfoFromCdn() {
    SendProgressMessage("downloading session info from replay", 0, 0);
    for (int tries = 0; !loadedSessionInfo && tries < RETRY_LOAD_SESSION_INFO_CDN; ++tries) {
        SendProgressMessage("Load session info", 0, 0);
        const std::string address = CacheBusted(config->CdnBaseUrl, FILENAME_SESSION_INFO);
        engine::Log::Info("Loading session info from " + address + "...");
        auto request = StatusFileRequest(address);
        SendProgressMessage("Load session info: Load", 0.1f, 0);
        co_await engine::net::HttpClient::Instance().Send(request);
        if (ended_) co_return;
        SendProgressMessage("Load session info: Loaded", 0.2f, 0);
        if (!request->Succeeded()) {
            engine::Log::Error(
                "[{0}] LoadSessionInfo() Error while downloading SessionInfo from CDN. Error: {1}",
                ToString(), RequestError(*request));
            // A 401 or 403 ends the negotiation at once; a 503, say, goes round again without a
            // pause.
            if (IsRefusal(*request)) co_return End(false, "access refused");
            continue;
        }
        if (auto info = ReadStatusFile<SessionInfo>(request->ResponseBody(), address)) {
            loadedSessionInfo = std::make_shared<SessionInfo>(std::move(*info));
        } else {
            engine::Log::Error(
                "[{0}] LoadSessionInfo() Error while downloading SessionInfo from CDN. Error: Empty result",
                ToString());
        }
    }
}

// Both parameters are taken by value: the coroutine frame has to own them across the wait.
engine::Routine NegotiateConnectionCommand::LoadArchiveStatus(std::string folder,
                                                              std::shared_ptr<engine::net::HttpRequest> sent) {
    SendProgressMessage("Load archive status", 0, 0);
    auto request = sent ? std::move(sent) : ArchiveStatusRequest(folder);
    const std::string& address = request->url;
    engine::Log::Info("Loading archive status from " + address + "...");
    SendProgressMessage("Load archive status: Load", 0, 0);
    co_await engine::net::HttpClient::Instance().Send(request);
    if (ended_) co_return;
    SendProgressMessage("Load archive status: Loaded", 0, 0);
    if (!request->Succeeded()) {
        engine::Log::Error("Error getting ArchiveStatus: {0}", address);
        // There is a single try here, unlike for the session info; a failure other than a refusal
        // ends without a message.
        co_return End(false, IsRefusal(*request) ? std::optional<std::string>("access refused") : std::nullopt);
    }
    archiveStatus = ReadStatusFile<ArchiveStatus>(request->ResponseBody(), address);
    SendProgressMessage("Load archive status: Complete", 1, 0);
}

} // namespace StreamFeeds
