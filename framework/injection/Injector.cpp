/*
 * Finds what an injected member should hold: the context looks up the dependency by type, then
 * InjectionUtil turns it into an instance. Any failure comes back as an empty value, on which
 * SetShared and SetRef return before touching the member.
 */
#include "framework/injection/Injector.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"
#include "framework/injection/ContextUtil.h"

namespace Quillory::Velloch {

void Injector::Field(std::string_view name, Framework::Messaging::MessageDispatcher& member) {
    (void)name;
    if (counting_) return void(++named_);
    member = context_.GetMessageDispatcher();
}

Framework::Contexts::DependencyInstance Injector::Resolve(std::string_view name, const std::type_info& type,
                                                          bool optional) {
    const Framework::Contexts::Dependency* dependency = context_.GetDependency(type);
    if (!dependency) {
        if (!optional)
            engine::Log::Error("Failed to GetDependency for {0} on {1}", name, TypeName(instance_.Type()));
        return {};
    }
    Framework::Contexts::DependencyInstance value = InjectionUtil::GetInstance(context_, *dependency);
    // Optional members are logged here too: being optional excuses only a missing mapping, not one
    // that yields nothing.
    if (!value) FailInstance(name);
    return value;
}

void Injector::FailInstance(std::string_view name) {
    engine::Log::Error("Failed to GetInstance for {0} on {1}", name, TypeName(instance_.Type()));
}

} // namespace Quillory::Velloch
