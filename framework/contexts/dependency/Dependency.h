#pragma once
// The entries of a context's three maps: singletons (one object handed out), prototypes (a new object per
// request) and command pairs (request type to command type). Requirements match by exact type identity:
// an entry for a base type or an interface is not found by a request for a derived type, nor the reverse.

#include "framework/injection/InstanceRef.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {
class GameObject;
}

namespace Quillory::Velloch::Framework::Commands {
class ICommand;
}

namespace Quillory::Velloch::Framework::Contexts {

// An object as an entry hands it out, seen as the entry's requirement type R.
struct DependencyInstance {
    InstanceRef Instance;         // the object itself
    std::shared_ptr<void> Shared; // plain objects: owning pointer to the R view
    void* View = nullptr;         // the R view (for engine objects valid while Instance is alive)

    explicit operator bool() const { return Instance.Alive(); }

    // R is the requirement type; C must convert to it.
    template <class R, class C> static DependencyInstance Of(const std::shared_ptr<C>& object) {
        std::shared_ptr<R> view = object;
        return {InstanceRef::Of(object), view, const_cast<void*>(static_cast<const void*>(view.get()))};
    }
    template <class R, class C>
    requires std::is_base_of_v<engine::Object, C>
    static DependencyInstance Of(C& engineObject) {
        R* view = &engineObject;
        return {InstanceRef::Of(engineObject), nullptr, view};
    }
};

class Dependency {
public:
    explicit Dependency(const std::type_info* requirement)
        : _requirement(requirement) {}
    virtual ~Dependency() = default;

    // The type asked for; nullptr for a context's dispatcher entry.
    const std::type_info* Requirement() const { return _requirement; }
    bool Matches(const std::type_info& type) const { return _requirement && *_requirement == type; }

private:
    const std::type_info* _requirement;
};

class SingletonDependency : public Dependency {
public:
    SingletonDependency(const std::type_info& requirement, DependencyInstance instance)
        : Dependency(&requirement)
        , _instance(std::move(instance)) {}

    template <class R, class C>
    static std::shared_ptr<SingletonDependency> InstanceOf(const std::shared_ptr<C>& object) {
        return std::make_shared<SingletonDependency>(typeid(R), DependencyInstance::Of<R>(object));
    }
    template <class R, class C>
    requires std::is_base_of_v<engine::Object, C>
    static std::shared_ptr<SingletonDependency> InstanceOf(C& engineObject) {
        return std::make_shared<SingletonDependency>(typeid(R), DependencyInstance::Of<R>(engineObject));
    }

    // Plain singletons are owned here, by their context's pool.
    const DependencyInstance& Instance() const { return _instance; }

private:
    DependencyInstance _instance;
};

class PrototypeDependency : public Dependency {
public:
    using Factory = std::function<DependencyInstance()>;

    PrototypeDependency(const std::type_info& requirement, const std::type_info& prototypeType, Factory make)
        : Dependency(&requirement)
        , _prototypeType(prototypeType)
        , _make(std::move(make)) {}

    // A new P made with its default constructor on every request, handed out as R.
    template <class R, class P> static std::shared_ptr<PrototypeDependency> InstanceOf() {
        return std::make_shared<PrototypeDependency>(
            typeid(R), typeid(P), [] { return DependencyInstance::Of<R>(std::make_shared<P>()); });
    }

    const std::type_info& PrototypeType() const { return _prototypeType; }
    // A new object (not yet configured); empty for entries that are not handed out by injection.
    DependencyInstance Make() const { return _make ? _make() : DependencyInstance{}; }

private:
    const std::type_info& _prototypeType;
    Factory _make;
};

// A command as RunCommand makes it: a component added to the context's object, or a plain object.
struct CommandInstance {
    InstanceRef Instance;
    Commands::ICommand* Command = nullptr;
    std::shared_ptr<Commands::ICommand> Shared; // plain commands
};

using CommandFactory = std::function<CommandInstance(engine::GameObject& contextObject)>;

// A request type (Requirement) and the command type (PrototypeType) run for it.
class CommandMap : public PrototypeDependency {
public:
    CommandMap(const std::type_info& requestType, const std::type_info& commandType, CommandFactory make)
        : PrototypeDependency(requestType, commandType, {})
        , _makeCommand(std::move(make)) {}

    const CommandFactory& MakeCommand() const { return _makeCommand; }

private:
    CommandFactory _makeCommand;
};

} // namespace Quillory::Velloch::Framework::Contexts
