/*
 * Offers the controller's context, queue and dispatcher to an injector by name, and logs the end
 * under the name of the object's type.
 */
#include "framework/mvc/Controller.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"
#include "framework/contexts/ObjectText.h"
#include "framework/injection/Injector.h"
#include "framework/messages/MessageQueue.h"

namespace Quillory::Velloch::Framework {

void Controller::Inject(Injector& injector) {
    injector.Field("Context", Context);
    injector.Field("MessageQueue", MessageQueue);
    injector.Field("Dispatcher", Dispatcher);
}

void Controller::End() {
    engine::Log::Info("{0} ending...", ToString());
}

std::string Controller::ToString() const {
    // typeid sees the runtime class, so a subclass logs its own name without an override.
    return TypeName(typeid(*this));
}

} // namespace Quillory::Velloch::Framework
