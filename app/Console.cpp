/*
 * Reports the module's progress on stderr. Two sources feed it: a message handler stores the
 * latest download figures in download_, and an end-of-frame hook calls Watch, which reads the
 * shell's models and those figures and composes one line. Watch passes the line to Show only when
 * its text has changed. lineOpen_ remembers that a terminal line still lacks its newline, and
 * Finish supplies it.
 */
#include "app/Console.h"

#include "engine/core/Format.h"
#include "feed/signalr/ProgressDataConnectionMessage.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/Framework.h"
#include "framework/messages/MessagingUtil.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/loading/LoadingViewModel.h"

#include <cstdio>
#include <unistd.h>

namespace app {

Console::Console()
    : hook_(engine::PlayerLoop::AddHook(engine::FramePhase::EndOfFrame, [this] { Watch(); }))
    , terminal_(isatty(fileno(stderr)) != 0) {
    ListenToDownload();
}

Console::~Console() {
    Finish();
    using Contexts::MessagingUtil;
    // listener_ is kept as void, so it is cast back to its real type here. The record has to go
    // before the members do, because its action holds a plain pointer into download_.
    auto record = std::static_pointer_cast<Contexts::MessageHandlerRecord>(listener_);
    MessagingUtil::GetMessageGateway<StreamFeeds::ProgressDataConnectionMessage>().RemoveMessageHandlerRecord(
        record);
}

// The feed's progress messages reach every registered handler; the console registers one of its own.
void Console::ListenToDownload() {
    using namespace Contexts;
    auto record = std::make_shared<MessageHandlerRecord>();
    record->Target = Velloch::InstanceRef::Of(download_);
    record->Method = "ConsoleDownloadProgress";
    record->Action = [download = download_.get()](const Messaging::MessagePtr& message) {
        const auto& progress = static_cast<const StreamFeeds::ProgressDataConnectionMessage&>(*message);
        // Without a total there is no share to show, so the last figures stay.
        if (progress.TotalDownloadSize <= 0) return;
        download->progress = progress.Progress;
        download->totalBytes = progress.TotalDownloadSize;
    };
    MessagingUtil::ConfigureMessageHandler(
        MessagingUtil::GetMessageGateway<StreamFeeds::ProgressDataConnectionMessage>(), record);
    listener_ = record;
}

void Console::Finish() {
    if (lineOpen_) std::fputc('\n', stderr);
    lineOpen_ = false;
}

void Console::Watch() {
    auto* context = Korvane::ShellScenes::Context();
    if (!context) return;
    auto state = context->Get<Korvane::ApplicationStateModel>();
    auto loading = context->Get<Korvane::LoadingViewModel>();
    auto connection = context->Get<Korvane::DataConnectionViewModel>();
    // Nothing is printed until all three models can be had.
    if (!state || !loading || !connection) return;
    const auto name = StreamFeeds::EnumHelpers<Korvane::ApplicationState>::Convert(state->State());
    std::string line;
    switch (state->State()) {
    case Korvane::ApplicationState::StartingUp:
        line = engine::Format("Starting up {0:P0}", loading->AssetProgress());
        break;
    case Korvane::ApplicationState::Started:
        // A download counts as running until its share reaches 1; 12500000 bytes show as 12.5 MB.
        if (download_->totalBytes > 0 && download_->progress < 1) {
            line = engine::Format("Downloading the session {0:P0} of {1:F1} MB", download_->progress,
                                  download_->totalBytes / 1e6);
            break;
        }
        line = connection->AssetProgress() > 0
                   ? engine::Format("Launching {0:P0}", connection->AssetProgress())
                   : engine::Format("Started ({0:P0})", loading->AssetProgress());
        break;
    default:
        line = std::string(name);
    }
    // Watch runs every frame, so without this test output to a file would gain a line a frame.
    if (line == last_) return;
    last_ = line;
    Show(line, state->State() == Korvane::ApplicationState::ShutDown);
}

void Console::Show(const std::string& line, bool final) {
    if (terminal_) {
        // Back to the first column and erase, so a shorter line leaves no tail of a longer one.
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
        lineOpen_ = true;
        if (final) Finish();
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::fflush(stderr);
}

} // namespace app
