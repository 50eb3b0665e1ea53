// The messages of the error flow: a fatal error shows the error scene; a recoverable one first asks its
// retry function and becomes fatal when there is none or it answers false.
#pragma once

#include "framework/messages/Message.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane {

class ErrorMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    std::shared_ptr<ErrorMessage> SetTitleKey(std::string key) {
        TitleKey = std::move(key);
        return SharedFrom(this);
    }
    std::shared_ptr<ErrorMessage> SetMessageKey(std::string key) {
        MessageKey = std::move(key);
        return SharedFrom(this);
    }

    std::string TitleKey = "Error.Generic.Title";
    std::string MessageKey = "Error.Generic.Message";
};

class FatalErrorMessage : public ErrorMessage {
public:
    static std::shared_ptr<FatalErrorMessage> InstanceOf() { return std::make_shared<FatalErrorMessage>(); }
};

class RecoverableErrorMessage : public ErrorMessage {
public:
    static std::shared_ptr<RecoverableErrorMessage> InstanceOf() {
        return std::make_shared<RecoverableErrorMessage>();
    }
    std::shared_ptr<RecoverableErrorMessage> SetRetry(std::function<bool()> retry) {
        Retry = std::move(retry);
        return SharedFrom(this);
    }

    std::function<bool()> Retry;
};

} // namespace Korvane
