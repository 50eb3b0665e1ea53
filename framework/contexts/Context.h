#pragma once
// A context: the unit of wiring. An engine component on a scene object that, when it wakes, finds its
// parent (the first context on the objects above, else the current context), pushes itself on the context
// stack, builds its three maps (MapSingletons, MapPrototypes, MapCommands), configures and begins each
// singleton in mapping order, then configures and begins the instances it manages. When destroyed it
// leaves the stack and its parent, drops the message handlers it registered and ends its managed
// instances, then its singletons. Main thread only.
//
// Concrete contexts override the mapping steps, calling the base first:
//
//     Context& MapSingletons() override {
//         Context::MapSingletons();
//         MapSingleton<ApplicationStateModel>();           // made now, injected and begun in this order
//         MapSingleton<IOmbrixService, OmbrixService>();
//         return *this;
//     }
//     Context& MapPrototypes() override {
//         Context::MapPrototypes();
//         MapPrototype<TeamAssetService>();
//         return *this;
//     }
//     Context& MapCommands() override {
//         Context::MapCommands();
//         MapCommand<LoadSceneCommandRequest, LoadSceneCommand>();
//         return *this;
//     }
//
// A context's Begin runs three times (twice as a singleton, as Context and IRunner, once as a managed
// instance); an override that starts work must guard itself.

#include "framework/attributes/Declare.h"
#include "framework/commands/ICommand.h"
#include "framework/contexts/IRunner.h"
#include "framework/contexts/dependency/Dependency.h"
#include "framework/mvc/BehaviourRunner.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Quillory::Velloch::Framework::Commands {
class CommandController;
class SimpleCommand;
} // namespace Quillory::Velloch::Framework::Commands

namespace Quillory::Velloch::Framework::Contexts {

using SingletonDependencyList = std::vector<std::shared_ptr<SingletonDependency>>;
using PrototypeDependencyList = std::vector<std::shared_ptr<PrototypeDependency>>;
using CommandMapList = std::vector<std::shared_ptr<CommandMap>>;

class Context : public BehaviourRunner, public IRunner {
    VELLOCH_CONFIGURE(BehaviourRunner, VELLOCH_INJECT(CommandController))

public:
    Context();
    ~Context() override;

    // The first live context on the object or the objects above it, nullptr when there is none; with
    // includeDestroyed, the first one whatever its state.
    static Context* FindOn(const engine::GameObject* object, bool includeDestroyed = false);

    bool IsInitialised() const { return _isInitialised; }
    // The parent context, nullptr when there is none or it has been destroyed.
    Context* Parent() const;
    void SetParent(Context* parent);
    const std::vector<engine::Ref<Context>>& Children() const { return _children; }

    SingletonDependencyList& GetSingletonDependencyPool() { return _singletonDependencyPool; }
    PrototypeDependencyList& GetPrototypeDependencyMap() { return _prototypeDependencyMap; }
    CommandMapList& GetCommandMap() { return _commandMap; }

    virtual Context& AddChildContext(Context& child);
    virtual Context& RemoveChildContext(Context& child);

    // MapSingletons, MapPrototypes, MapCommands, in this order.
    virtual Context& MapTypes();
    // Maps the context itself as Context and IRunner, then a new CommandController.
    virtual Context& MapSingletons();
    virtual Context& MapPrototypes() { return *this; }
    virtual Context& MapCommands() { return *this; }

    // The dispatch entry point: a command request runs this context's commands, anything else goes to
    // every handler of the process.
    virtual void ReceiveMessage(const Messaging::MessagePtr& message);
    // This context's dispatcher: the callable that passes a message to ReceiveMessage.
    Messaging::MessageDispatcher GetMessageDispatcher();
    // Sends through this context's own Dispatcher member (as injected).
    void Dispatch(const Messaging::MessagePtr& message) const;

    // Adds an instance once; an initialised context configures and begins it at once.
    virtual Context& Manage(const InstanceRef& instance);
    // Removes it; an initialised context ends it and removes its message handlers.
    virtual void Unmanage(const InstanceRef& instance);

    // The first entry for exactly `requiredType` here, then in each parent: singletons, then prototypes.
    virtual const Dependency* GetDependency(const std::type_info& requiredType) const;

    engine::RoutineHandle RunThread(engine::Routine routine) override;
    void StopThread(const engine::RoutineHandle& routine) override;

    // Mapping. The first singleton mapping of a requirement in a context wins, silently.
    // MapSingleton<T>() / <R, C>(): the pool's object of exactly type C when there is one, else a new C.
    template <class R, class C = R> Context& MapSingleton();
    template <class R, class C> Context& MapSingleton(const std::shared_ptr<C>& instance);
    template <class R, class C>
    requires std::is_base_of_v<engine::Object, C> Context& MapSingleton(C& engineObject);
    // Appended without a check; lookups find the first.
    template <class R, class P = R> Context& MapPrototype();
    // Appended without a check: a pair mapped twice runs its command twice.
    template <class Request, class CommandType> Context& MapCommand();

    // Configures (injects, registers the handlers of) any object with this context.
    template <class T> Context& ConfigureInstance(const std::shared_ptr<T>& instance);
    template <class T>
    requires std::is_base_of_v<engine::Object, T> Context& ConfigureInstance(T& instance);

    // Makes, configures and executes one command of type CommandType for the trigger.
    template <class CommandType> Context& RunCommand(const Commands::CommandRequestPtr& trigger);
    Context& RunCommand(const CommandFactory& make, const std::type_info& commandType,
                        const Commands::CommandRequestPtr& trigger);

    // Injected: this context's command runner.
    std::shared_ptr<Commands::CommandController> CommandController;

protected:
    void Awake() override;     // initialisation
    void OnEnable() override;  // routines stopped on disable start again
    void OnDestroy() override; // destruction

private:
    template <class CommandType> static CommandFactory MakeCommandFactory();
    bool HasSingleton(const std::type_info& requirement) const;
    const SingletonDependency* FindSingletonOfType(const std::type_info& type) const;
    void Initialise();
    void ConfigureAndBegin(const InstanceRef& instance);

    bool _isInitialised = false;
    bool _isDestroyed = false;
    engine::Ref<Context> _parent;
    std::vector<engine::Ref<Context>> _children;
    std::vector<InstanceRef> managed;
    SingletonDependencyList _singletonDependencyPool;
    PrototypeDependencyList _prototypeDependencyMap;
    CommandMapList _commandMap;
    Messaging::MessageDispatcher messageDispatcher;
};

} // namespace Quillory::Velloch::Framework::Contexts

#include "framework/injection/ContextUtil.h"

namespace Quillory::Velloch::Framework::Contexts {

template <class R, class C> Context& Context::MapSingleton() {
    static_assert(!std::is_base_of_v<engine::Object, C>, "engine components are mapped as objects");
    if (HasSingleton(typeid(R))) return *this;
    std::shared_ptr<C> instance;
    if (const SingletonDependency* existing = FindSingletonOfType(typeid(C))) {
        // Share the object with its first entry; its identity is its most-derived address, a C here.
        instance =
            std::shared_ptr<C>(existing->Instance().Shared,
                               static_cast<C*>(const_cast<void*>(existing->Instance().Instance.Identity())));
    } else {
        instance = std::make_shared<C>();
    }
    _singletonDependencyPool.push_back(SingletonDependency::InstanceOf<R>(instance));
    return *this;
}

template <class R, class C> Context& Context::MapSingleton(const std::shared_ptr<C>& instance) {
    if (!HasSingleton(typeid(R)))
        _singletonDependencyPool.push_back(SingletonDependency::InstanceOf<R>(instance));
    return *this;
}

template <class R, class C>
requires std::is_base_of_v<engine::Object, C> Context& Context::MapSingleton(C& engineObject) {
    if (!HasSingleton(typeid(R)))
        _singletonDependencyPool.push_back(SingletonDependency::InstanceOf<R>(engineObject));
    return *this;
}

template <class R, class P> Context& Context::MapPrototype() {
    static_assert(!std::is_base_of_v<engine::Object, P>, "prototypes are plain objects");
    _prototypeDependencyMap.push_back(PrototypeDependency::InstanceOf<R, P>());
    return *this;
}

template <class Request, class CommandType> Context& Context::MapCommand() {
    _commandMap.push_back(std::make_shared<CommandMap>(typeid(Request), typeid(CommandType),
                                                       MakeCommandFactory<CommandType>()));
    return *this;
}

template <class T> Context& Context::ConfigureInstance(const std::shared_ptr<T>& instance) {
    if (instance) ContextUtil::ConfigureInstance(*this, InstanceRef::Of(instance));
    return *this;
}

template <class T>
requires std::is_base_of_v<engine::Object, T> Context& Context::ConfigureInstance(T& instance) {
    ContextUtil::ConfigureInstance(*this, InstanceRef::Of(instance));
    return *this;
}

template <class CommandType> Context& Context::RunCommand(const Commands::CommandRequestPtr& trigger) {
    return RunCommand(MakeCommandFactory<CommandType>(), typeid(CommandType), trigger);
}

template <class CommandType> CommandFactory Context::MakeCommandFactory() {
    static_assert(std::is_base_of_v<Commands::ICommand, CommandType>, "Not a command");
    return [](engine::GameObject& contextObject) {
        CommandInstance made;
        if constexpr (std::is_base_of_v<engine::Component, CommandType>) {
            CommandType& command = contextObject.AddComponent<CommandType>();
            made.Instance = InstanceRef::Of(command);
            made.Command = &command;
        } else {
            auto command = std::make_shared<CommandType>();
            made.Instance = InstanceRef::Of(command);
            made.Command = command.get();
            made.Shared = command;
        }
        return made;
    };
}

} // namespace Quillory::Velloch::Framework::Contexts

// The injected members' types, complete for the declaration above.
#include "framework/commands/CommandController.h"
