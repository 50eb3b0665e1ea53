#pragma once
// Applies an object's class markings with a context: injection of its members and registration (or, when
// deconfiguring, removal) of its message handlers.

#include "framework/injection/InstanceRef.h"

namespace Quillory::Velloch::Framework::Contexts {
class Context;
class Dependency;
struct DependencyInstance;
} // namespace Quillory::Velloch::Framework::Contexts

namespace Quillory::Velloch {

class ContextUtil {
public:
    // For each marking in order: Inject when it covers fields or properties, RegisterHandlers when it
    // covers methods. Objects without markings, and objects that are gone, are left alone.
    static void ConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance);
    // Removes the handlers that the object's markings register; injected members stay.
    static void DeConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance);
};

class InjectionUtil {
public:
    // What an entry hands out: a singleton's object, or a new prototype object configured with `context`
    // (the injecting context) but neither begun nor managed.
    static Framework::Contexts::DependencyInstance
    GetInstance(Framework::Contexts::Context& context, const Framework::Contexts::Dependency& dependency);
};

} // namespace Quillory::Velloch
