#pragma once
// The clock's requests and messages: the data-span commands' requests and the direct play-state setters.

#include "engine/core/DateTime.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "framework/messages/Message.h"
#include "playback/clock/PlayState.h"

#include <memory>

namespace StreamFeeds {
class OmbrixData2;
}

namespace Korvane {

// Sent when the session's first keyframe is stored.
class InitPlaybackModelCommandRequest : public Commands::RequestOf<InitPlaybackModelCommandRequest> {
public:
    auto SetEpoc(engine::DateTime value) { return Set(Epoc, value); }
    auto SetKeyframe(std::shared_ptr<StreamFeeds::OmbrixData2> value) {
        return Set(Keyframe, std::move(value));
    }

    engine::DateTime Epoc; // UTC
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
};

// Sent whenever deltas are stored.
class UpdateDeltaTimeCommandRequest : public Commands::RequestOf<UpdateDeltaTimeCommandRequest> {
public:
    auto SetEpoch(engine::DateTime value) { return Set(Epoch, value); }
    auto SetEnd(engine::DateTime value) { return Set(End, value); }

    engine::DateTime Epoch; // UTC
    engine::DateTime End;   // UTC
};

class UpdatePlayStateCommandRequest : public Commands::RequestOf<UpdatePlayStateCommandRequest> {
public:
    auto SetPlayState(Korvane::PlayState value) { return Set(PlayState, value); }

    Korvane::PlayState PlayState = Korvane::PlayState::Unknown;
};

class SetPlayStateMessage : public Messaging::MessageOf<SetPlayStateMessage> {
public:
    auto SetPlayState(Korvane::PlayState value) { return Set(PlayState, value); }

    Korvane::PlayState PlayState = Korvane::PlayState::Unknown;
};

} // namespace Korvane

namespace Korvane::Application::Data::Accordion::Messages {

// Sent by the replay button of a toaster group card: jump to a race lap or a qualifying part.
class UpdateCurrentLapAndSessionPartMessage
    : public Messaging::MessageOf<UpdateCurrentLapAndSessionPartMessage> {
public:
    auto SetLapOrSessionNumber(int value) { return Set(LapOrSessionNumber, value); }

    int LapOrSessionNumber = 0;
};

} // namespace Korvane::Application::Data::Accordion::Messages
