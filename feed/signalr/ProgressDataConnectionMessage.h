// Progress of the data connection while it opens and waits for its keyframe, for the loading page.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

class ProgressDataConnectionMessage : public Messaging::MessageOf<ProgressDataConnectionMessage> {
public:
    auto SetTotalDownloadSize(int32_t bytes) { return Set(TotalDownloadSize, bytes); }
    auto SetProgress(float value) { return Set(Progress, value); }
    auto SetMessage(std::string value) { return Set(Message, std::move(value)); }

    int32_t TotalDownloadSize = 0; // bytes of the archive download; 0 otherwise
    float Progress = 0;
    std::string Message;
};

} // namespace StreamFeeds
