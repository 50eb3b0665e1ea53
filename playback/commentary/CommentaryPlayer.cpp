/*
 * Feeds the shared audio player from the commentary model: stream and volume are read once at
 * start, later changes arrive through the two bound events, and applied seeks go out as a message.
 */
#include "playback/commentary/CommentaryPlayer.h"

#include "framework/messages/IMessageExtensions.h"
#include "playback/commentary/CommentarySeekCompleteMessage.h"

namespace Korvane::Commentary {

void CommentaryPlayer::Start() {
    AudioPlayer::Start();
    // The events carry only what changes after binding, so the current values are read here.
    if (!PlaybackModel) return;
    SetData(PlaybackModel->SelectedCommentary());
    SetVolume(PlaybackModel->Volume());
}

void CommentaryPlayer::AddListeners() {
    AudioPlayer::AddListeners();
    if (!PlaybackModel) return;
    Bind(PlaybackModel->SelectedCommentaryChanged, this, &CommentaryPlayer::HandleSelectedCommentaryChanged);
    Bind(PlaybackModel->VolumeChanged, this, &CommentaryPlayer::HandleVolumeChanged);
}

void CommentaryPlayer::OnSeekComplete() {
    Messaging::SendUsing(CommentarySeekCompleteMessage::InstanceOf(), Dispatcher);
}

} // namespace Korvane::Commentary
