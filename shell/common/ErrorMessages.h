// The messages of the error flow: a fatal error shows the error scene; a recoverable one first asks its
// retry function and becomes fatal when there is none or it answers false.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane {

class ErrorMessage : public Messaging::MessageOf<ErrorMessage> {
public:
    auto SetTitleKey(std::string key) { return Set(TitleKey, std::move(key)); }
    auto SetMessageKey(std::string key) { return Set(MessageKey, std::move(key)); }

    std::string TitleKey = "Error.Generic.Title";
    std::string MessageKey = "Error.Generic.Message";
};

class FatalErrorMessage : public Messaging::MessageOf<FatalErrorMessage, ErrorMessage> {};

class RecoverableErrorMessage : public Messaging::MessageOf<RecoverableErrorMessage, ErrorMessage> {
public:
    auto SetRetry(std::function<bool()> retry) { return Set(Retry, std::move(retry)); }

    std::function<bool()> Retry;
};

} // namespace Korvane
