#include "framework/injection/ContextUtil.h"

#include "framework/contexts/Context.h"
#include "framework/injection/Gateway.h"
#include "framework/injection/Injector.h"

namespace Quillory::Velloch {

using Attributes::Configure;

void ContextUtil::ConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance) {
    auto held = instance.Hold();
    Attributes::Configurable* configurable = instance.GetConfigurable();
    if (!held || !configurable) return;
    for (const Configure& marking : configurable->GetClassAttributes()) {
        if (marking.Includes(Configure::MemberTypes::Properties) ||
            marking.Includes(Configure::MemberTypes::Fields)) {
            Injector injector(context, instance);
            configurable->Inject(injector);
        }
        if (marking.Includes(Configure::MemberTypes::Methods)) {
            Gateway gateway(context, instance, Gateway::Mode::Register);
            configurable->RegisterHandlers(gateway);
        }
    }
}

void ContextUtil::DeConfigureInstance(Framework::Contexts::Context& context, const InstanceRef& instance) {
    auto held = instance.Hold();
    Attributes::Configurable* configurable = instance.GetConfigurable();
    if (!held || !configurable) return;
    for (const Configure& marking : configurable->GetClassAttributes()) {
        if (!marking.Includes(Configure::MemberTypes::Methods)) continue;
        Gateway gateway(context, instance, Gateway::Mode::Remove);
        configurable->RegisterHandlers(gateway);
    }
}

Framework::Contexts::DependencyInstance
InjectionUtil::GetInstance(Framework::Contexts::Context& context,
                           const Framework::Contexts::Dependency& dependency) {
    if (auto* singleton = dynamic_cast<const Framework::Contexts::SingletonDependency*>(&dependency)) {
        return singleton->Instance();
    }
    if (auto* prototype = dynamic_cast<const Framework::Contexts::PrototypeDependency*>(&dependency)) {
        Framework::Contexts::DependencyInstance made = prototype->Make();
        if (made) ContextUtil::ConfigureInstance(context, made.Instance);
        return made;
    }
    return {};
}

} // namespace Quillory::Velloch
