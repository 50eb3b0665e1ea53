/*
 * Keeps the process-wide stack of contexts and routes managed instances to one of them.
 * Registering and unregistering both look for a context from the instance's object first and fall
 * back to the newest live one on the stack. The stack has no lock.
 */
#include "framework/Velloch.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"

#include <vector>

namespace Quillory::Velloch {

namespace {
std::vector<engine::Ref<Framework::Contexts::Context>>& ContextStack() {
    // A function-local static exists from its first use, so a context added during static
    // initialisation still finds it.
    static std::vector<engine::Ref<Framework::Contexts::Context>> stack;
    return stack;
}
} // namespace

Framework::Contexts::Context* CurrentContext() {
    auto& stack = ContextStack();
    // Searches from the newest entry back and skips null or destroyed contexts, which may still be
    // on the stack.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Framework::Contexts::Context* context = it->Get();
        if (context && !context->destroyed()) return context;
    }
    return nullptr;
}

void AddContext(Framework::Contexts::Context& context) {
    ContextStack().emplace_back(&context);
}

void RemoveContext(Framework::Contexts::Context& context) {
    auto& stack = ContextStack();
    // Also sweeps out entries whose reference has gone null, and removes every entry of a context
    // that was added more than once.
    std::erase_if(stack, [&](const engine::Ref<Framework::Contexts::Context>& ref) {
        Framework::Contexts::Context* entry = ref.Get();
        return !entry || entry == &context;
    });
}

Framework::Contexts::Context* FindContext(const engine::GameObject* gameObject) {
    if (Framework::Contexts::Context* found = Framework::Contexts::Context::FindOn(gameObject)) return found;
    return CurrentContext();
}

namespace {
// The context an instance registers with; the warning names the instance when there is none.
Framework::Contexts::Context* ContextFor(const InstanceRef& instance, const engine::GameObject* gameObject,
                                         std::string_view warning) {
    // A dead instance or missing object ends here without a warning; only a failed context search
    // logs one.
    if (!instance.Alive() || !gameObject) return nullptr;
    Framework::Contexts::Context* context = FindContext(gameObject);
    if (!context) engine::Log::Warning(warning, instance.Text());
    return context;
}
} // namespace

void RegisterInstance(const InstanceRef& instance, const engine::GameObject* gameObject) {
    if (auto* context = ContextFor(instance, gameObject, "[{0}] Tried to register but found no context."))
        context->Manage(instance);
}

void UnregisterInstance(const InstanceRef& instance, const engine::GameObject* gameObject) {
    // Going down with its context (a scene being unloaded): that context has ended it already.
    const auto* nearest = Framework::Contexts::Context::FindOn(gameObject, true);
    // Must come before ContextFor, whose fallback could otherwise pick an unrelated current
    // context and ask it to unmanage the instance.
    if (nearest && nearest->destroyed()) return;
    if (auto* context = ContextFor(instance, gameObject, "[{0}] Tried to unregister but found no context."))
        context->Unmanage(instance);
}

} // namespace Quillory::Velloch
