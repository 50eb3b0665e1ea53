/*
 * Offers a service's runner, queue and dispatcher to an injector by name. It takes the members
 * instead of the service, so it does not depend on the result type of the Generic::Service
 * template.
 */
#include "framework/mvc/Service.h"

#include "framework/contexts/Context.h"
#include "framework/injection/Injector.h"
#include "framework/messages/MessageQueue.h"

namespace Quillory::Velloch::Framework {

void InjectServiceMembers(Injector& injector, engine::Ref<Contexts::IRunner>& runner,
                          std::shared_ptr<Messaging::MessageQueue>& messageQueue,
                          Messaging::MessageDispatcher& dispatcher) {
    injector.Field("Runner", runner);
    injector.Field("MessageQueue", messageQueue);
    injector.Field("Dispatcher", dispatcher);
}

} // namespace Quillory::Velloch::Framework
