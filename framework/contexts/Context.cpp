/*
 * Wires objects together: waking finds a parent, fills the dependency pools and the command map,
 * then injects and begins singletons and managed instances; destruction removes the links and ends
 * them. Lookups start at the nearest context and climb the parent chain, while messages enter at
 * ReceiveMessage and split into command requests and notifications. The flags _isInitialised and
 * _isDestroyed decide whether Manage and Unmanage act at once or only edit the list that
 * Initialise and OnDestroy walk.
 */
#include "framework/contexts/Context.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "framework/Velloch.h"
#include "framework/commands/CommandController.h"
#include "framework/commands/SimpleCommand.h"
#include "framework/injection/Injector.h"
#include "framework/messages/MessageQueue.h"
#include "framework/messages/MessagingUtil.h"

#include <algorithm>

namespace Quillory::Velloch::Framework::Contexts {

namespace {

// A pointer may be non-null while its component is already destroyed, so both tests are needed.
bool IsLive(const Context* context) {
    return context && !context->destroyed();
}

} // namespace

Context* Context::FindOn(const engine::GameObject* object, bool includeDestroyed) {
    for (; object; object = object->parent()) {
        for (Context* context : object->GetComponents<Context>()) {
            if (includeDestroyed || IsLive(context)) return context;
        }
    }
    return nullptr;
}

Context::Context() = default;
Context::~Context() = default;

Context* Context::Parent() const {
    Context* parent = _parent.Get();
    return IsLive(parent) ? parent : nullptr;
}

void Context::SetParent(Context* parent) {
    _parent = engine::Ref<Context>(parent);
}

Context& Context::AddChildContext(Context& child) {
    _children.emplace_back(&child);
    return *this;
}

Context& Context::RemoveChildContext(Context& child) {
    auto found = std::find_if(_children.begin(), _children.end(),
                              [&](const engine::Ref<Context>& ref) { return ref.Get() == &child; });
    // At most one entry goes, matched by address; a child that is not listed changes nothing.
    if (found != _children.end()) _children.erase(found);
    return *this;
}

Context& Context::MapTypes() {
    MapSingletons();
    MapPrototypes();
    MapCommands();
    return *this;
}

// The first mapping of a requirement wins, so an override that calls this base first cannot
// replace these three entries. The two self entries only refer to this component, while the pool
// owns the CommandController.
Context& Context::MapSingletons() {
    MapSingleton<Context>(*this);
    MapSingleton<IRunner>(*this);
    MapSingleton<Commands::CommandController>();
    return *this;
}

void Context::ReceiveMessage(const Messaging::MessagePtr& message) {
    engine::MainThread::Assert("Delivering a message to a context");
    if (!message) return;
    if (auto* request = dynamic_cast<Commands::ICommandRequest*>(message.get())) {
        // A request that arrives while CommandController is still empty is dropped; it does not
        // fall through to the gateways.
        if (CommandController)
            CommandController->TriggerCommand(Commands::CommandRequestPtr(message, request));
        return;
    }
    MessagingUtil::SendMessageToGateways(message);
}

Messaging::MessageDispatcher Context::GetMessageDispatcher() {
    if (!messageDispatcher) {
        messageDispatcher = Messaging::MessageDispatcher(
            [self = engine::Ref<Context>(this)](const Messaging::MessagePtr& message) {
                if (Context* context = self.Get()) return context->ReceiveMessage(message);
                // The context is gone: notifications still reach every handler, requests run nothing.
                if (message && !dynamic_cast<Commands::ICommandRequest*>(message.get()))
                    MessagingUtil::SendMessageToGateways(message);
            });
    }
    return messageDispatcher;
}

void Context::Dispatch(const Messaging::MessagePtr& message) const {
    if (message) Dispatcher(message);
}

Context& Context::Manage(const InstanceRef& instance) {
    if (!instance.Alive()) return *this;
    if (std::find(managed.begin(), managed.end(), instance) != managed.end()) return *this;
    managed.push_back(instance);
    // Before initialisation the instance only joins the list, and Initialise configures and begins
    // it later.
    if (_isInitialised && !_isDestroyed) ConfigureAndBegin(instance);
    return *this;
}

void Context::Unmanage(const InstanceRef& instance) {
    if (!instance.Alive()) return;
    auto found = std::find(managed.begin(), managed.end(), instance);
    if (found != managed.end()) managed.erase(found);
    // Once destruction has started the entry is only erased: OnDestroy ends it from its own copy,
    // and ending it here as well would do so twice.
    if (!_isInitialised || _isDestroyed) return;
    // End runs while the instance's message handlers are still registered; they go in the next
    // step.
    if (IManagedInstance* managedInstance = instance.GetManaged()) managedInstance->End();
    ContextUtil::DeConfigureInstance(*this, instance);
}

// Nearness beats kind: a prototype mapped here is found before a singleton of the same requirement
// in the parent. The climb stops at a destroyed parent, because Parent() answers nullptr for it.
const Dependency* Context::GetDependency(const std::type_info& requiredType) const {
    for (const Context* context = this; context; context = context->Parent()) {
        for (const auto& entry : context->_singletonDependencyPool) {
            if (entry->Matches(requiredType)) return entry.get();
        }
        for (const auto& entry : context->_prototypeDependencyMap) {
            if (entry->Matches(requiredType)) return entry.get();
        }
    }
    return nullptr;
}

engine::RoutineHandle Context::RunThread(engine::Routine routine) {
    // This default serves the path where nothing throws but the component cannot run routines; an
    // exception overwrites it, so both failures share the log line and the empty handle below.
    std::string reason = "the context is disabled or its object is inactive";
    try {
        if (isActiveAndEnabled()) return StartRoutine(std::move(routine));
    } catch (...) {
        reason = FailureMessage(std::current_exception());
    }
    engine::Log::Error("[{0}] RunThread(Routine) Error: {1}", ToString(), reason);
    return {};
}

void Context::StopThread(const engine::RoutineHandle& routine) {
    StopRoutine(routine);
}

Context& Context::RunCommand(const CommandFactory& make, const std::type_info& commandType,
                             const Commands::CommandRequestPtr& trigger) {
    CommandInstance made;
    try {
        made = make(gameObject());
        // Keeps a plain command alive after the local `made` goes out of scope, as it may answer
        // later. When make itself throws, Shared is still empty and the catch block has nothing to
        // release.
        if (made.Shared) Commands::SimpleCommand::Retain(made.Shared);
        made.Command->SetPayload(trigger);
        // Payload and injected members must both be in place before Execute, which therefore comes
        // last.
        ContextUtil::ConfigureInstance(*this, made.Instance);
        made.Command->Execute();
    } catch (...) {
        engine::Log::Error("Unable to run command - {0}{1}", FailureMessage(std::current_exception()),
                           "\n   at " + Velloch::TypeName(commandType));
        // It will never answer; only a plain command's keep-alive is dropped, a component stays.
        if (made.Shared) Commands::SimpleCommand::Release(made.Shared.get());
    }
    return *this;
}

bool Context::HasSingleton(const std::type_info& requirement) const {
    return std::any_of(_singletonDependencyPool.begin(), _singletonDependencyPool.end(),
                       [&](const auto& entry) { return entry->Matches(requirement); });
}

// Compares the object's own type, where HasSingleton compares the requirement. After
// MapSingleton<IOmbrixService, OmbrixService>(), HasSingleton is false for OmbrixService but this
// finds the entry, so a later MapSingleton<OmbrixService>() adds a second entry for the same
// object.
const SingletonDependency* Context::FindSingletonOfType(const std::type_info& type) const {
    for (const auto& entry : _singletonDependencyPool) {
        if (entry->Instance().Instance.Type() == type) return entry.get();
    }
    return nullptr;
}

void Context::ConfigureAndBegin(const InstanceRef& instance) {
    ContextUtil::ConfigureInstance(*this, instance);
    if (IManagedInstance* managedInstance = instance.GetManaged()) managedInstance->Begin();
}

void Context::Awake() {
    Initialise();
}

void Context::Initialise() {
    // Instances that registered before this context woke are kept (the maps are made afresh).
    _singletonDependencyPool.clear();
    _prototypeDependencyMap.clear();
    _commandMap.clear();

    engine::GameObject* above = gameObject().parent();
    Context* parent = FindOn(above);
    // The current context is read before AddContext pushes this one. In the other order this
    // context could become its own parent, and a failed GetDependency would climb forever.
    if (!parent) parent = Velloch::CurrentContext();
    SetParent(parent);
    if (parent && parent != this) parent->AddChildContext(*this);

    Velloch::AddContext(*this);
    MapTypes();

    // Entry by entry: a singleton's Begin runs before the next one is injected.
    for (std::size_t i = 0; i < _singletonDependencyPool.size(); ++i) {
        // The index and the copied InstanceRef stay valid if a Begin maps another singleton and
        // the vector reallocates; the new entry is then reached by this same loop.
        InstanceRef instance = _singletonDependencyPool[i]->Instance().Instance;
        ConfigureAndBegin(instance);
    }

    Manage(InstanceRef::Of(*this));
    // The lists may grow while they are walked (a Begin creating managed components): those join in.
    std::size_t configured = 0;
    for (; configured < managed.size(); ++configured) {
        InstanceRef instance = managed[configured];
        ContextUtil::ConfigureInstance(*this, instance);
    }
    // All instances known so far are configured before the first Begin, so they can rely on each
    // other's injection. With 3 configured, a Begin that adds a fourth leaves configured at 3; at
    // i = 3 the newcomer is configured, configured becomes 4, and its own Begin follows.
    for (std::size_t i = 0; i < managed.size(); ++i) {
        InstanceRef instance = managed[i];
        if (i >= configured) {
            ContextUtil::ConfigureInstance(*this, instance);
            configured = i + 1;
        }
        if (IManagedInstance* managedInstance = instance.GetManaged()) managedInstance->Begin();
    }
    // Set last on purpose: while it is false, Manage only appends. Set earlier, an instance added
    // by a Begin would be begun by Manage and again by the loop above.
    _isInitialised = true;
}

void Context::OnEnable() {
    BehaviourRunner::OnEnable();
    if (!_isInitialised || _isDestroyed) return;
    // The engine stopped this component's routines when it was disabled: the queue delivers again.
    for (const auto& entry : _singletonDependencyPool) {
        if (auto* queue = dynamic_cast<Messaging::MessageQueue*>(entry->Instance().Instance.GetManaged()))
            queue->Resume();
    }
}

void Context::OnDestroy() {
    _isDestroyed = true;
    Velloch::RemoveContext(*this);
    if (Context* parent = _parent.Get()) parent->RemoveChildContext(*this);
    MessagingUtil::RemoveMessageHandlersForContext(this);

    // A copy is walked because an End may call Unmanage, which erases from `managed` and would
    // invalidate the iteration.
    std::vector<InstanceRef> ending = managed;
    for (const InstanceRef& instance : ending) {
        if (IManagedInstance* managedInstance = instance.GetManaged()) managedInstance->End();
    }
    // Singletons end after the managed instances, so those can still use them in their End. The
    // call is made per entry: an object mapped under two requirements is ended twice.
    SingletonDependencyList singletons = _singletonDependencyPool;
    for (const auto& entry : singletons) {
        if (IManagedInstance* managedInstance = entry->Instance().Instance.GetManaged())
            managedInstance->End();
    }
}

} // namespace Quillory::Velloch::Framework::Contexts
