#pragma once
// How the framework refers to an object it configures, manages or hands out: plain objects (held by
// std::shared_ptr elsewhere) weakly, engine objects through engine::Ref. The framework never owns an object
// through an InstanceRef; it reads as gone once the object is.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/attributes/Configurable.h"
#include "framework/utils/ObjectText.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Quillory::Velloch::Framework::Contexts {
class IManagedInstance;
}

namespace Quillory::Velloch {

class InstanceRef {
public:
    InstanceRef() = default;

    template <class T> static InstanceRef Of(const std::shared_ptr<T>& object);
    // An engine object (a component): it lives on its scene object.
    template <class T> static InstanceRef Of(T& object) requires std::is_base_of_v<engine::Object, T>;

    bool IsEngineObject() const { return _isEngineObject; }
    bool Alive() const { return static_cast<bool>(Hold()); }
    // Non-empty while the object lives; for plain objects it keeps the object alive while held.
    std::shared_ptr<void> Hold() const;

    // The object's address as its most derived type: the same object gives the same identity.
    const void* Identity() const { return _identity; }
    const std::type_info& Type() const { return _type ? *_type : typeid(void); }
    // Views of the object; nullptr when it has no such base or is gone.
    Attributes::Configurable* GetConfigurable() const { return Alive() ? _configurable : nullptr; }
    Framework::Contexts::IManagedInstance* GetManaged() const { return Alive() ? _managed : nullptr; }
    // Its text form ("Name (Type)" for engine objects, else its type name), "null" once gone.
    std::string Text() const;

    friend bool operator==(const InstanceRef& a, const InstanceRef& b) { return a._identity == b._identity; }

private:
    template <class T> void SetViews(T* object);

    std::weak_ptr<void> _shared;
    engine::Ref<engine::Object> _object;
    bool _isEngineObject = false;
    const void* _identity = nullptr;
    const std::type_info* _type = nullptr;
    Attributes::Configurable* _configurable = nullptr;
    Framework::Contexts::IManagedInstance* _managed = nullptr;
    std::string (*_text)(const void* object) = nullptr;
    const void* _typed = nullptr;
};

} // namespace Quillory::Velloch

#include "framework/contexts/IManagedInstance.h"

namespace Quillory::Velloch {

template <class T> void InstanceRef::SetViews(T* object) {
    _typed = object;
    _text = [](const void* typed) { return ObjectText(*static_cast<const T*>(typed)); };
    if constexpr (std::is_polymorphic_v<T>) {
        _identity = dynamic_cast<const void*>(object);
        _type = &typeid(*object);
        _configurable = dynamic_cast<Attributes::Configurable*>(object);
        _managed = dynamic_cast<Framework::Contexts::IManagedInstance*>(object);
    } else {
        _identity = object;
        _type = &typeid(T);
    }
}

template <class T> InstanceRef InstanceRef::Of(const std::shared_ptr<T>& object) {
    InstanceRef ref;
    if (!object) return ref;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return Of(*object);
    } else {
        ref._shared = std::shared_ptr<void>(object, const_cast<std::remove_const_t<T>*>(object.get()));
        ref.SetViews(const_cast<std::remove_const_t<T>*>(object.get()));
        return ref;
    }
}

template <class T> InstanceRef InstanceRef::Of(T& object) requires std::is_base_of_v<engine::Object, T> {
    InstanceRef ref;
    ref._isEngineObject = true;
    ref._object = engine::Ref<engine::Object>(static_cast<engine::Object*>(&object));
    ref.SetViews(&object);
    return ref;
}

} // namespace Quillory::Velloch
