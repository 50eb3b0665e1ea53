// Progress of the data connection while it opens and waits for its keyframe, for the loading page.
#pragma once

#include "framework/messages/Message.h"

#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

class ProgressDataConnectionMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ProgressDataConnectionMessage> InstanceOf() {
        return std::make_shared<ProgressDataConnectionMessage>();
    }
    std::shared_ptr<ProgressDataConnectionMessage> SetTotalDownloadSize(int32_t bytes) {
        TotalDownloadSize = bytes;
        return SharedFrom(this);
    }
    std::shared_ptr<ProgressDataConnectionMessage> SetProgress(float value) {
        Progress = value;
        return SharedFrom(this);
    }
    std::shared_ptr<ProgressDataConnectionMessage> SetMessage(std::string value) {
        Message = std::move(value);
        return SharedFrom(this);
    }

    int32_t TotalDownloadSize = 0; // bytes of the archive download; 0 otherwise
    float Progress = 0;
    std::string Message;
};

} // namespace StreamFeeds
