/*
 * Names the dispatcher to an injector and uses the runtime type, hence a subclass's own name, as
 * text.
 */
#include "framework/mvc/Model.h"

#include "framework/contexts/ObjectText.h"
#include "framework/injection/Injector.h"

namespace Quillory::Velloch::Framework {

void Model::Inject(Injector& injector) {
    injector.Field("Dispatcher", Dispatcher);
}

std::string Model::ToString() const {
    return TypeName(typeid(*this));
}

} // namespace Quillory::Velloch::Framework
