// A component base for services that answer through a Responder; a missing responder or callback
// drops the answer silently.
#pragma once

#include "framework/components/InvalidatingBehaviour.h"
#include "framework/network/Responder.h"

#include <any>
#include <memory>

namespace Quillory::Common::Service {

class AbstractService : public Behaviour::InvalidatingBehaviour {
protected:
    AbstractService() = default;

    virtual void SendResult(const std::shared_ptr<Sprigo::Network::Responder>& responder,
                            const std::any& result) {
        if (responder && responder->Result) responder->Result(result);
    }
    virtual void SendFault(const std::shared_ptr<Sprigo::Network::Responder>& responder,
                           const std::any& fault) {
        if (responder && responder->Fault) responder->Fault(fault);
    }
};

} // namespace Quillory::Common::Service
