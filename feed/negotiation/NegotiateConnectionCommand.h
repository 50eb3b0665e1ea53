// Fills the feed store of a launched session. Live: reads the streaming status; when the stream is
// available takes the session information over the hub, builds the topic stores of the session type,
// subscribes to every topic and succeeds with the stored keyframe; when it is offline loads the
// session's ".json" keyframe files instead. Replay: reads the session information and the archive
// status and downloads every topic's ".jsonStream" file. Reports progress to the data-connection page
// and ends once, as a result or a failure; any application state but Started or Paused cancels it.
// A component command: its steps are routines on the main thread, stopped when it ends.
#pragma once

#include "engine/core/Routine.h"
#include "feed/negotiation/TopicReaders.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/topics/ArchiveStatus.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/StreamingStatus.h"
#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "model/SessionModel.h"
#include "shell/common/ApplicationState.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/common/ShellSessionInfoDTO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {
class HttpRequest;
}

namespace StreamFeeds {

class NegotiateConnectionCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command,
                      VELLOCH_INJECT(ApplicationStateModel, OmbrixService, DataProcessor, SessionModel))

public:
    static constexpr int RETRY_LOAD_STREAMING_STATUS = 3;
    static constexpr int RETRY_LOAD_SESSION_INFO_SIGNALR = 10;
    static constexpr int RETRY_LOAD_SESSION_INFO_CDN = 3;
    static constexpr std::string_view HEADER_CONTENT_LENGTH = "content-length";

    ~NegotiateConnectionCommand() override;

    void Execute() override;

    std::shared_ptr<Korvane::ApplicationStateModel> ApplicationStateModel;
    std::shared_ptr<StreamFeeds::OmbrixService> OmbrixService;
    std::shared_ptr<OmbrixDataProcessor2> DataProcessor;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

private:
    // Where the replay road finds the session and which files it reads.
    struct ReplaySource {
        bool folderFromDescription = true; // else resolved from the session information's Path
        bool keyframeFiles = false;        // ".json" keyframes instead of whole-session ".jsonStream"
    };

    // NegotiateConnectionCommand.cpp: start, cancel, end, progress, the bound in time.
    engine::Routine Connection();
    engine::Routine Watchdog();
    // Who the negotiation waits for now, for the reason of a time-out.
    void WaitFor(std::string peer);
    // Bytes arrived: the bound starts again.
    void ExtendBound();
    // A fault of the description's addresses, or none.
    std::optional<std::string> AddressFault() const;
    void End(bool success, std::optional<std::string> message = std::nullopt);
    void HandleStateChanged(Korvane::ApplicationState state);
    void SendProgressMessage(const std::string& text, float progress, std::int32_t totalDownloadSize,
                             bool debugLog = true);
    void FillSessionModel(const std::shared_ptr<SessionInfo>& info);
    bool BuildFeedHandlers(const std::string& type);

    // NegotiateLiveRoad.cpp
    engine::Routine LiveRoad();
    engine::Routine LoadStreamingStatus();
    engine::Routine LoadSessionInfoFromHub();
    engine::Routine SubscribeToAllTopics();
    void HandleSessionInfoKeyframe(const boost::json::value& keyframe);
    void HandleAttemptError(const std::string& message);
    void HandleStoredKeyframe();

    // NegotiateReplayRoad.cpp
    engine::Routine ReplayRoad(ReplaySource source);
    engine::Routine LoadSessionInfoFromCdn();
    // sent: the request already on its way, if any.
    engine::Routine LoadArchiveStatus(std::string folder, std::shared_ptr<engine::net::HttpRequest> sent = nullptr);

    // SessionDownload.cpp
    engine::Routine DownloadSession(std::string folder, bool keyframeFiles);
    // afterAsking runs once every size has been asked for.
    // announced: each file's size, -1 where none came.
    engine::Routine SumFileSizes(const std::vector<std::string>& addresses, std::int32_t& total,
                                 std::vector<std::int64_t>& announced, const std::function<void()>& afterAsking);

    std::shared_ptr<Korvane::ShellSessionInfoDTO> config;
    std::optional<StreamingStatus> streamingStatus;
    std::shared_ptr<SessionInfo> loadedSessionInfo;
    std::optional<ArchiveStatus> archiveStatus;
    engine::RoutineHandle connectionRoutine;

    bool ended_ = false;
    bool listeningToState_ = false;
    bool listeningToHub_ = false;
    bool listeningToStore_ = false;
    std::optional<std::string> attemptError_;
    double deadline_ = 0;        // on the module's clock
    std::string waitingFor_;     // "the content server", "the streaming hub"
    // Last: its threads are joined before anything they might log about goes.
    std::unique_ptr<Negotiation::TopicReaders> readers_ = std::make_unique<Negotiation::TopicReaders>();
};

} // namespace StreamFeeds
