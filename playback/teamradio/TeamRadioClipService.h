#pragma once
// Downloads a team-radio clip (MPEG audio, 15 s time-out) and answers with the decoded clip
// (std::shared_ptr<engine::AudioClip>) or a fault (the request's error text, std::string).

#include "engine/core/Routine.h"
#include "framework/Framework.h"
#include "framework/mvc/Service.h"

#include <memory>
#include <string>

namespace engine {
class AudioClipRequest;
}

namespace Korvane::TeamRadio {

class TeamRadioClipService : public Framework::Service {
    VELLOCH_CONFIGURE(Framework::Service)

public:
    static constexpr double DownloadTimeoutDuration = 15;
    using ResponderPtr = Framework::Service::ResponderPtr;

    virtual void GetTeamRadioClip(const std::string& url, const ResponderPtr& responder);

protected:
    virtual std::shared_ptr<engine::AudioClipRequest> RequestClip(const std::string& url);

private:
    engine::Routine LoadTeamRadioClip(std::string url, ResponderPtr responder);
};

} // namespace Korvane::TeamRadio
