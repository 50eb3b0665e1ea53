#include "framework/injection/InstanceRef.h"

namespace Quillory::Velloch {

std::shared_ptr<void> InstanceRef::Hold() const {
    if (_isEngineObject) {
        engine::Object* object = _object.Get();
        if (!object) return nullptr;
        // Engine objects are not shared-owned: a non-owning pointer that only says "alive".
        return std::shared_ptr<void>(std::shared_ptr<void>(), object);
    }
    return _shared.lock();
}

std::string InstanceRef::Text() const {
    auto held = Hold();
    return held && _text ? _text(_typed) : std::string("null");
}

} // namespace Quillory::Velloch
