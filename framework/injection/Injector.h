#pragma once
// Fills an object's injected members from the configuring context's maps. Classes list their members in
// their VELLOCH_CONFIGURE declaration (attributes/Declare.h), which calls this for each, base class first.
//
// A member named like its class spells the class qualified (std::shared_ptr<Ns::LoadingViewModel>
// LoadingViewModel;), since an unqualified use would change the name's meaning inside the class.
// A member's declared type is looked up by exact type in the context, then in each parent: singletons
// first, then prototypes (a new object per injection, configured by the injecting context). Plain objects
// are injected into std::shared_ptr<T> members, engine components (the context as Context or IRunner) into
// engine::Ref<T> members, the context's dispatcher into a MessageDispatcher member. A required member
// without a mapping logs the error "Failed to GetDependency for {0} on {1}"; an entry that yields nothing
// usable logs "Failed to GetInstance for {0} on {1}". Either way the member keeps its value.

#include "engine/core/Ref.h"
#include "framework/contexts/dependency/Dependency.h"
#include "framework/injection/InstanceRef.h"
#include "framework/messages/MessageDispatcher.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch {

class Injector {
public:
    Injector(Framework::Contexts::Context& context, const InstanceRef& instance)
        : context_(context)
        , instance_(instance) {}
    // A visit that resolves nothing and only counts the members and handlers the class names.
    struct Counting {};
    Injector(Framework::Contexts::Context& context, const InstanceRef& instance, Counting)
        : context_(context)
        , instance_(instance)
        , counting_(true) {}

    template <class T> void Field(std::string_view name, std::shared_ptr<T>& member) {
        SetShared(name, member, false);
    }
    template <class T> void Field(std::string_view name, engine::Ref<T>& member) {
        SetRef(name, member, false);
    }
    // The MessageDispatcher marking: receives the configuring context's dispatcher.
    void Field(std::string_view name, Framework::Messaging::MessageDispatcher& member);

    // Inject(true): without a mapping the member stays as it is, silently.
    template <class T> void OptionalField(std::string_view name, std::shared_ptr<T>& member) {
        SetShared(name, member, true);
    }
    template <class T> void OptionalField(std::string_view name, engine::Ref<T>& member) {
        SetRef(name, member, true);
    }

    // Handlers are the Gateway's business (a counting visit counts them).
    template <class Method> void Handle(std::string_view, Method) { named_ += counting_ ? 1 : 0; }

    Framework::Contexts::Context& GetContext() const { return context_; }

    // Set by the root of every Inject chain: false after Inject means an override skipped its base.
    void ReachRoot() { reachedRoot_ = true; }
    bool ReachedRoot() const { return reachedRoot_; }
    // The members and handlers a counting visit met.
    int Named() const { return named_; }

private:
    template <class T> void SetShared(std::string_view name, std::shared_ptr<T>& member, bool optional) {
        if (counting_) return void(++named_);
        Framework::Contexts::DependencyInstance value = Resolve(name, typeid(T), optional);
        if (!value) return;
        if (!value.Shared) return FailInstance(name);
        member = std::static_pointer_cast<T>(value.Shared);
    }
    template <class T> void SetRef(std::string_view name, engine::Ref<T>& member, bool optional) {
        if (counting_) return void(++named_);
        Framework::Contexts::DependencyInstance value = Resolve(name, typeid(T), optional);
        if (!value) return;
        if (!value.Instance.IsEngineObject()) return FailInstance(name);
        member = engine::Ref<T>(static_cast<T*>(value.View));
    }

    Framework::Contexts::DependencyInstance Resolve(std::string_view name, const std::type_info& type,
                                                    bool optional);
    void FailInstance(std::string_view name);

    Framework::Contexts::Context& context_;
    const InstanceRef& instance_;
    bool reachedRoot_ = false;
    bool counting_ = false;
    int named_ = 0;
};

} // namespace Quillory::Velloch
