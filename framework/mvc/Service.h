#pragma once
// Base of services: asynchronous work that answers through a Responder. Injected (Runner, MessageQueue,
// Dispatcher and a subclass's members) by the object's context, but never begun or ended. Callers pass
// their responder with each call; a missing responder or handler drops the answer silently.

#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/contexts/IRunner.h"
#include "framework/messages/MessageDispatcher.h"
#include "framework/messages/MessageQueue.h"
#include "framework/network/Responder.h"

#include <any>
#include <memory>
#include <string>

namespace Quillory::Velloch::Framework {

namespace Generic {

template <class T> class Service : public virtual Attributes::Configurable {
    VELLOCH_CONFIGURE(Attributes::Configurable, VELLOCH_INJECT(Runner, MessageQueue, Dispatcher))

public:
    using ResponderPtr = std::shared_ptr<Sprigo::Network::Generic::Responder<T>>;

    void Dispose() { Dispose(true); }

    engine::Ref<Contexts::IRunner> Runner;
    std::shared_ptr<Messaging::MessageQueue> MessageQueue;
    Messaging::MessageDispatcher Dispatcher;

    virtual void SendResult(const T& result) { SendResult(responder, result); }
    virtual void SendResult(const ResponderPtr& target, const T& result) {
        if (target && target->Result) target->Result(result);
    }
    virtual void SendFault(const std::any& fault) { SendFault(responder, fault); }
    virtual void SendFault(const ResponderPtr& target, const std::any& fault) {
        if (target && target->Fault) target->Fault(fault);
    }
    void SentProgress(float progress) {
        if (responder && responder->Progress) responder->Progress(progress);
    }

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }

    ResponderPtr responder;
};

} // namespace Generic

class Service : public Generic::Service<std::any> {};

// A failed service call: where (Source) and why (Reason).
class ServiceFault {
public:
    ServiceFault(std::string source, std::string reason)
        : Source(std::move(source))
        , Reason(std::move(reason)) {}
    virtual ~ServiceFault() = default;

    std::string Source;
    std::string Reason;
};

class ServiceResult {
public:
    virtual ~ServiceResult() = default;
};

} // namespace Quillory::Velloch::Framework
