/*
 * Applies a context to an object: the object's class markings select whether its members are
 * injected, its message handlers registered, or both. Injector and Gateway are passed through the
 * object's virtual Inject and RegisterHandlers, whose overrides chain down to Configurable, and
 * reaching that root proves that no base was skipped. InjectionUtil turns a dependency entry into
 * an object and sends new prototypes through the same configuration.
 */
#include "framework/injection/ContextUtil.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"

namespace Quillory::Velloch {

using Attributes::Configure;

namespace {

// A hand-written override that skipped its base leaves the base's members empty (a controller without a
// dispatcher drops every message it sends): say so rather than fail silently later.
void CheckRootReached(bool reached, const InstanceRef& instance, std::string_view hook) {
    if (!reached)
        engine::Log::Error("{0} was configured without its base class's members: its {1} skipped the base",
                           TypeName(instance.Type()), hook);
}

// An unmarked class that names members or handlers (written without the declaration, which marks it)
// would silently never be configured: say so.
void CheckMarked(Framework::Contexts::Context& context, const InstanceRef& instance,
                 Attributes::Configurable& configurable) {
    // In counting mode the injector serves to tally what the class names, and a class that names
    // nothing passes silently.
    Injector counter(context, instance, Injector::Counting{});
    configurable.Inject(counter);
    if (counter.Named() > 0)
        engine::Log::Error("{0} names members or handlers but has no configure marking: none of them is "
                           "configured",
                           TypeName(instance.Type()));
}

} // namespace

void Attributes::Configurable::Inject(Injector& injector) {
    injector.ReachRoot();
}

void Attributes::Configurable::RegisterHandlers(Gateway& gateway) {
    gateway.ReachRoot();
}

void ContextUtil::ConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance) {
    // The hold lasts until the function returns, spanning the calls into the object; an instance
    // that cannot be held is skipped without a log entry.
    auto held = instance.Hold();
    Attributes::Configurable* configurable = instance.GetConfigurable();
    if (!held || !configurable) return;
    const Attributes::ClassAttributes markings = configurable->GetClassAttributes();
    if (markings.empty()) return CheckMarked(context, instance, *configurable);
    // Properties and fields share one Inject pass, so a marking that includes both injects once.
    // Within a marking, handlers are registered after injection, so they do not become reachable
    // before the members are filled.
    for (const Configure& marking : markings) {
        if (marking.Includes(Configure::MemberTypes::Properties) ||
            marking.Includes(Configure::MemberTypes::Fields)) {
            Injector injector(context, instance);
            configurable->Inject(injector);
            CheckRootReached(injector.ReachedRoot(), instance, "Inject");
        }
        if (marking.Includes(Configure::MemberTypes::Methods)) {
            Gateway gateway(context, instance, Gateway::Mode::Register);
            configurable->RegisterHandlers(gateway);
            CheckRootReached(gateway.ReachedRoot(), instance, "RegisterHandlers");
        }
    }
}

void ContextUtil::DeConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance) {
    auto held = instance.Hold();
    Attributes::Configurable* configurable = instance.GetConfigurable();
    if (!held || !configurable) return;
    for (const Configure& marking : configurable->GetClassAttributes()) {
        if (!marking.Includes(Configure::MemberTypes::Methods)) continue;
        // The same RegisterHandlers override runs in Remove mode, so one list of handlers serves
        // both directions. Injected members are left as they are.
        Gateway gateway(context, instance, Gateway::Mode::Remove);
        configurable->RegisterHandlers(gateway);
    }
}

Framework::Contexts::DependencyInstance
InjectionUtil::GetInstance(Framework::Contexts::Context& context,
                           const Framework::Contexts::Dependency& dependency) {
    // Singletons are returned as they stand, because Context::Initialise configures them from the
    // pool.
    if (auto* singleton = dynamic_cast<const Framework::Contexts::SingletonDependency*>(&dependency)) {
        return singleton->Instance();
    }
    if (auto* prototype = dynamic_cast<const Framework::Contexts::PrototypeDependency*>(&dependency)) {
        Framework::Contexts::DependencyInstance made = prototype->Make();
        // Each request makes a new object, configured here before the caller sees it. A CommandMap
        // also matches this cast, but it has no factory, so Make answers an empty instance that
        // skips configuration.
        if (made) ContextUtil::ConfigureInstance(context, made.Instance);
        return made;
    }
    return {};
}

} // namespace Quillory::Velloch
