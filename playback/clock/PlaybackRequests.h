#pragma once
// The clock's requests and messages: the data-span commands' requests and the direct play-state setters.

#include "engine/core/DateTime.h"
#include "framework/commands/CommandRequest.h"
#include "framework/messages/Message.h"
#include "playback/clock/PlayState.h"

#include <memory>

namespace StreamFeeds {
class OmbrixData2;
}

namespace Korvane {

// Sent when the session's first keyframe is stored.
class InitPlaybackModelCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<InitPlaybackModelCommandRequest> InstanceOf() {
        return std::make_shared<InitPlaybackModelCommandRequest>();
    }
    std::shared_ptr<InitPlaybackModelCommandRequest> SetEpoc(engine::DateTime value) {
        Epoc = value;
        return SharedFrom(this);
    }
    std::shared_ptr<InitPlaybackModelCommandRequest>
    SetKeyframe(std::shared_ptr<StreamFeeds::OmbrixData2> value) {
        Keyframe = std::move(value);
        return SharedFrom(this);
    }

    engine::DateTime Epoc; // UTC
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
};

// Sent whenever deltas are stored.
class UpdateDeltaTimeCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<UpdateDeltaTimeCommandRequest> InstanceOf() {
        return std::make_shared<UpdateDeltaTimeCommandRequest>();
    }
    std::shared_ptr<UpdateDeltaTimeCommandRequest> SetEpoch(engine::DateTime value) {
        if (value != Epoch) Epoch = value;
        return SharedFrom(this);
    }
    std::shared_ptr<UpdateDeltaTimeCommandRequest> SetEnd(engine::DateTime value) {
        if (value != End) End = value;
        return SharedFrom(this);
    }

    engine::DateTime Epoch; // UTC
    engine::DateTime End;   // UTC
};

class UpdatePlayStateCommandRequest : public Quillory::Velloch::Framework::Commands::CommandRequest {
public:
    static std::shared_ptr<UpdatePlayStateCommandRequest> InstanceOf() {
        return std::make_shared<UpdatePlayStateCommandRequest>();
    }
    std::shared_ptr<UpdatePlayStateCommandRequest> SetPlayState(Korvane::PlayState value) {
        if (value != PlayState) PlayState = value;
        return SharedFrom(this);
    }

    Korvane::PlayState PlayState = Korvane::PlayState::Unknown;
};

class SetPlayStateMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<SetPlayStateMessage> InstanceOf() {
        return std::make_shared<SetPlayStateMessage>();
    }
    std::shared_ptr<SetPlayStateMessage> SetPlayState(Korvane::PlayState value) {
        if (value != PlayState) PlayState = value;
        return SharedFrom(this);
    }

    Korvane::PlayState PlayState = Korvane::PlayState::Unknown;
};

} // namespace Korvane

namespace Korvane::Application::Data::Accordion::Messages {

// Sent by the replay button of a toaster group card: jump to a race lap or a qualifying part.
class UpdateCurrentLapAndSessionPartMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<UpdateCurrentLapAndSessionPartMessage> InstanceOf() {
        return std::make_shared<UpdateCurrentLapAndSessionPartMessage>();
    }
    std::shared_ptr<UpdateCurrentLapAndSessionPartMessage> SetLapOrSessionNumber(int value) {
        LapOrSessionNumber = value;
        return SharedFrom(this);
    }

    int LapOrSessionNumber = 0;
};

} // namespace Korvane::Application::Data::Accordion::Messages
