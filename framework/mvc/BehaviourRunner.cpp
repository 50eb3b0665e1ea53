/*
 * Names the two members that an injector is to fill, and logs the runner's own text when it ends.
 */
#include "framework/mvc/BehaviourRunner.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"
#include "framework/injection/Injector.h"

namespace Quillory::Velloch::Framework {

void BehaviourRunner::Inject(Injector& injector) {
    injector.Field("Context", Context);
    injector.Field("Dispatcher", Dispatcher);
}

void BehaviourRunner::End() {
    engine::Log::Info("{0} ending...", ToString());
}

} // namespace Quillory::Velloch::Framework
