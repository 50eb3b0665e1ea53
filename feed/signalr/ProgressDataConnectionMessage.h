// Progress of the data connection while it opens and waits for its keyframe, for the loading page.
#pragma once

#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace StreamFeeds {

class ProgressDataConnectionMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ProgressDataConnectionMessage> InstanceOf() {
        return std::make_shared<ProgressDataConnectionMessage>();
    }
    std::shared_ptr<ProgressDataConnectionMessage> SetProgress(float value) {
        Progress = value;
        return SharedFrom(this);
    }
    std::shared_ptr<ProgressDataConnectionMessage> SetMessage(std::string value) {
        Message = std::move(value);
        return SharedFrom(this);
    }

    float Progress = 0;
    std::string Message;
};

} // namespace StreamFeeds
