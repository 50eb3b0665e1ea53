/*
 * Turns the feed's audio streams into the commentary list and picks the selected stream from it. A
 * feed message reaches the controller, which packs the topic's streams and the current list into a
 * request; the command answers a new list that reuses known streams and translates the others. The
 * responder then stores that list in the view model and looks in it for the ID held in the
 * settings.
 */
#include "playback/commentary/CommentaryStreamVO.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "framework/utils/CryptographyUtil.h"
#include "playback/notifications/ContentAddress.h"

#include <typeindex>

namespace Korvane::Commentary {

using Commands::CommandResponsePtr;

CommentaryStreamVO& CommentaryStreamVO::SetName(std::string_view value) {
    _name.assign(value);
    UpdateId();
    return *this;
}

CommentaryStreamVO& CommentaryStreamVO::SetLanguageCode(std::string_view value) {
    _languageCode.assign(value);
    UpdateId();
    return *this;
}

CommentaryStreamVO& CommentaryStreamVO::SetStartedAt(engine::DateTime value) {
    _startedAt = value;
    UpdateId();
    return *this;
}

void CommentaryStreamVO::UpdateId() {
    // The name "English", the code "en" and zero ticks give the digest of
    // "Commentary.English.en.0". The ID in the settings is compared with this digest, so another
    // format here would no longer match a choice made earlier.
    ID = Velloch::Util::CryptographyUtil::GetHashString(
        engine::Format("Commentary.{0}.{1}.{2}", _name, _languageCode, _startedAt.Ticks()));
}

void UpdateCommentaryDataCommand::Execute(
    const std::shared_ptr<UpdateCommentaryDataCommandRequest>& request) {
    // Without feed streams the current list is answered, or a new empty one, so the result is not
    // a null list.
    if (!request->StreamsInput)
        return Result(request->CurrentStreamsData ? request->CurrentStreamsData
                                                  : std::make_shared<StreamList>());
    auto streams = std::make_shared<StreamList>();
    for (const auto& feed : *request->StreamsInput) {
        if (!feed) continue;
        CommentaryStreamVOPtr stream;
        // Only the name is compared and the first match wins; a reused stream keeps the language,
        // address and ID it already has.
        if (request->CurrentStreamsData)
            for (const auto& current : *request->CurrentStreamsData)
                if (current && current->Name() == feed->Name) {
                    stream = current;
                    break;
                }
        streams->push_back(stream ? stream : TranslateAudioStreamData(*feed));
    }
    Result(streams);
}

CommentaryStreamVOPtr
UpdateCommentaryDataCommand::TranslateAudioStreamData(const StreamFeeds::AudioStreams::Stream& feed) const {
    auto stream = CommentaryStreamVO::InstanceOf();
    stream->SetName(feed.Name).SetLanguageCode(feed.Language).SetStartedAt(feed.Utc);
    // Without a session model live and replay cannot be told apart, so the stream is still listed
    // but gets no address.
    if (!SessionModel) return stream;
    std::optional<std::string> address;
    // A live stream's address comes from its own Uri; a replay's is joined from the content base,
    // the session's path and the stream's path.
    if (SessionModel->IsLive()) {
        address = Notification::ContentAddress::Stream(feed.Uri, "Commentary");
    } else {
        const std::string base =
            SessionModel->ShellSessionInfo() ? SessionModel->ShellSessionInfo()->CdnBaseUrl : "";
        const std::string path = SessionModel->SessionInfo() ? SessionModel->SessionInfo()->Path : "";
        address = Notification::ContentAddress::Join(base, path, feed.Path, "Commentary");
    }
    if (address) stream->SetUrl(*address);
    return stream;
}

void CommentaryDataController::UpdateCommentaryData(const StreamFeeds::CurrentDeltaChangedMessage& message) {
    const auto& topic = message.Delta ? message.Delta->AudioStreams : nullptr;
    if (!topic || topic->Seen(typeid(CommentaryDataController))) return;
    if (isLoading) {
        engine::Log::Error("[{0}] UpdateCommentaryData() cannot start before previous call finished.",
                           ToString());
        return;
    }
    isLoading = true;
    auto request = UpdateCommentaryDataCommandRequest::InstanceOf();
    request->StreamsInput = std::make_shared<std::vector<std::shared_ptr<StreamFeeds::AudioStreams::Stream>>>(
        topic->Streams.begin(), topic->Streams.end());
    request->CurrentStreamsData = CommentaryViewModel ? CommentaryViewModel->Streams() : nullptr;
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            // Cleared before the list is published, so an update started by one of its listeners
            // is not refused.
            isLoading = false;
            if (!response || !response->Success() || !CommentaryViewModel) return;
            // The pointer form of any_cast yields null for another type instead of throwing; the
            // command must therefore answer exactly a std::shared_ptr<StreamList>.
            auto* streams = std::any_cast<std::shared_ptr<StreamList>>(&response->Data());
            if (!streams || !*streams) {
                engine::Log::Error("[{0}] OnUpdateCommentaryDataResult success=false", ToString());
                return;
            }
            CommentaryViewModel->SetStreams(*streams);
            if (!(*streams)->empty() && SettingsViewModel) {
                CommentaryStreamVOPtr selected;
                const std::string id = SettingsViewModel->SelectedCommentaryId();
                for (const auto& stream : **streams)
                    if (stream->ID == id) {
                        selected = stream;
                        break;
                    }
                // Still null when no stream has the ID, which clears the selection.
                CommentaryViewModel->SetSelectedCommentary(selected);
            }
        },
        [this](const CommandResponsePtr&) {
            isLoading = false;
            engine::Log::Error("[{0}] OnUpdateCommentaryDataFault", ToString());
        });
    Dispatcher(request);
    // A request no command answers would block every later update.
    isLoading = false;
}

} // namespace Korvane::Commentary
