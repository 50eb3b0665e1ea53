// Base of every engine object: a name, an instance id and a destroyed state.
// Engine objects live in the runtime's object table and are referred to through Ref<T>.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Engine properties keep their engine names in lowerCamel; operations are PascalCase.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // True from the moment the object's destruction has begun (its OnDestroy runs).
    bool destroyed() const { return destroyed_; }

    // Fully qualified class name with "." separators ("engine.GameObject").
    virtual std::string TypeName() const;
    // "Name (Type)", the form used in "[{0}]" log lines.
    std::string ToString() const;

    // Destroys at the end of the current frame (deferred-destroy phase). Harmless twice or on nullptr.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Destroys now: disable and destroy hooks run before this returns.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

    // Every component of type T on objects active in hierarchy (or all, with includeInactive)
    // in all loaded scenes, the surviving objects' scene included; hierarchy order.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);

protected:
    void SetNameInternal(std::string name) { name_ = std::move(name); }

private:
    friend class Runtime;
    template <class T> friend class Ref;

    std::string name_;
    int instanceId_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
};

// Calls visit(component) for every component of every object in loaded scenes, hierarchy order.
void ForEachLoadedComponent(bool includeInactive, void (*visit)(void* state, Object& component), void* state);

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachLoadedComponent(
        includeInactive,
        [](void* state, Object& component) {
            if (auto* typed = dynamic_cast<T*>(&component))
                static_cast<std::vector<T*>*>(state)->push_back(typed);
        },
        &found);
    return found;
}

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
