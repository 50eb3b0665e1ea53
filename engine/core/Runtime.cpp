/*
 * Keeps the engine's objects, component life cycle and scenes in three function-local stores and
 * runs the frame phases over them. Adopt gives an object a numbered slot with a generation;
 * Release empties the slot and parks the object in a graveyard, so code further up the stack still
 * holds valid memory until CollectGarbage runs. Components pass from Wake to Enable, then through
 * the start and update lists, and leave through Disable and the destroy functions. Busy scopes
 * count their nesting, and the outermost one frees the dead if no frame is running.
 */
#include "engine/core/detail/Runtime.h"

#include "engine/core/CommitQueue.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// owners runs parallel to ObjectSlots(): Adopt grows both together, so one slot number indexes
// both. Objects in the graveyard have lost their slot but are still allocated.
struct ObjectTable {
    std::vector<std::unique_ptr<Object>> owners;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> graveyard;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

struct LifeCycle {
    // Enabled components in the order they were enabled. Removal writes null instead of erasing,
    // so stored indices and loops in progress stay correct.
    std::vector<Component*> updates;
    // Number of null entries in updates; RunLateUpdates compacts the list only when this is above
    // zero.
    std::size_t updateHoles = 0;
    std::vector<Component*> starts;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Component>> pendingAwake;
    int constructionDepth = 0;
};

LifeCycle& Cycle() {
    static LifeCycle cycle;
    return cycle;
}

struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<Scene>> unloaded;
    Scene* active = nullptr;
    std::unique_ptr<Scene> survivors;
    Scene* buildTarget = nullptr;
    // Counts up from 1, as the survivor scene is made with handle 0.
    int nextHandle = 1;
};

SceneState& SceneStore() {
    static SceneState state;
    return state;
}

// Lists an object before its descendants. The entries are Refs, so callers can run callbacks while
// walking the list and skip objects that have died since.
void CollectSubtree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(object);
    for (GameObject* child : object.children())
        CollectSubtree(*child, out);
}

// Resets the caller's index to -1, so a second call for the same component does nothing and a hole
// is counted once. holes is null for the starts list, which RunStarts clears as a whole.
void RemoveUpdateEntry(int& index, std::vector<Component*>& list, std::size_t* holes) {
    if (index < 0) return;
    list[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    if (holes) ++*holes;
}

} // namespace

std::vector<detail::ObjectSlot>& detail::ObjectSlots() {
    static std::vector<ObjectSlot> slots;
    return slots;
}

Runtime::Busy::~Busy() {
    // Freeing waits for the outermost scope, because an inner one can end while a caller still
    // uses a released object.
    if (--depth == 0 && !inFrame) CollectGarbage();
}

// ---- object table

Object& Runtime::Adopt(std::unique_ptr<Object> object) {
    auto& table = Table();
    auto& slots = detail::ObjectSlots();
    std::uint32_t slot;
    // A reused slot keeps the generation raised by Release, which tells old handles from the new
    // occupant: if the released object had generation 5, the next one in that slot gets 6.
    if (!table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        table.owners.emplace_back();
    }
    // Take the reference now, since the move below empties the pointer.
    Object& adopted = *object;
    adopted.slot_ = slot;
    adopted.generation_ = slots[slot].generation;
    slots[slot].object = &adopted;
    table.owners[slot] = std::move(object);
    return adopted;
}

void Runtime::Release(Object& object) {
    auto& table = Table();
    auto& slots = detail::ObjectSlots();
    const std::uint32_t slot = object.slot_;
    // A second Release of the same object stops here: its slot is empty or already points at
    // another object.
    if (slot == detail::NoSlot || slots[slot].object != &object) return;
    slots[slot].object = nullptr;
    ++slots[slot].generation;
    // No destructor runs here. The slot can be reused at once, while the object's memory lasts
    // until CollectGarbage.
    table.graveyard.push_back(std::move(table.owners[slot]));
    table.freeSlots.push_back(slot);
}

void Runtime::CollectGarbage() {
    auto& table = Table();
    while (!table.graveyard.empty()) {
        // Clear a separate batch, because a destructor that releases more objects would otherwise
        // grow the vector being cleared. The outer loop picks up those additions.
        auto dead = std::move(table.graveyard);
        dead.clear();
    }
    // Retired scenes go after the graveyard, so scene_ pointers in dead objects still have a
    // target while destructors run.
    for (auto& scene : SceneStore().unloaded)
        scene.reset();
    SceneStore().unloaded.clear();
}

// ---- life cycle

void Runtime::QueueAwake(Component& component) {
    // The flag keeps a component from being queued twice; CloseConstruction clears it before
    // waking.
    if (component.awakePending_) return;
    component.awakePending_ = true;
    Cycle().pendingAwake.emplace_back(component);
}

void Runtime::OpenConstruction() {
    ++Cycle().constructionDepth;
}

void Runtime::CloseConstruction() {
    auto& cycle = Cycle();
    // Construction scopes nest, and only the outermost close wakes the queue: at depth 2, the
    // first close leaves 1 and returns.
    if (--cycle.constructionDepth > 0) return;
    Busy busy;
    // Take the queue out first. An Awake below may open its own construction scope and queue more
    // components, which that scope's close then handles.
    auto pending = std::move(cycle.pendingAwake);
    cycle.pendingAwake.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        if (!component) continue;
        component->awakePending_ = false;
        // A component on an inactive object is dropped from the queue; UpdateActiveInHierarchy
        // wakes it once the object becomes active.
        if (component->gameObject().activeInHierarchy()) Wake(*component);
    }
}

bool Runtime::Constructing() {
    return Cycle().constructionDepth > 0;
}

void Runtime::Wake(Component& component) {
    if (component.awoken_ || component.destroyed_) return;
    // During construction the call is only recorded, and CloseConstruction repeats it when the
    // outermost scope ends.
    if (Constructing()) {
        QueueAwake(component);
        return;
    }
    Busy busy;
    // Set before the callback, so a nested Wake returns at the top and Awake runs once.
    component.awoken_ = true;
    // Awake may destroy its own component, disable it or deactivate its object, so all three are
    // checked again before enabling.
    Ref<Component> alive(component);
    Guarded(&component, [&] { component.Awake(); });
    if (alive && component.enabled_ && component.gameObject().activeInHierarchy()) Enable(component);
}

void Runtime::Enable(Component& component) {
    // enabledCalled_ pairs OnEnable with OnDisable: repeated calls do nothing until Disable clears
    // it.
    if (component.enabledCalled_ || component.destroyed_ || !component.awoken_) return;
    auto& cycle = Cycle();
    component.enabledCalled_ = true;
    // The index is that of the entry pushed next; it lets Disable clear the entry without a
    // search.
    component.updateIndex_ = static_cast<int>(cycle.updates.size());
    cycle.updates.push_back(&component);
    // A component disabled before its Start ran gets a new entry here, while one that has started
    // is not queued again.
    if (!component.started_ && component.startIndex_ < 0) {
        component.startIndex_ = static_cast<int>(cycle.starts.size());
        cycle.starts.push_back(&component);
    }
    Busy busy;
    Guarded(&component, [&] { component.OnEnable(); });
}

void Runtime::Disable(Component& component) {
    if (!component.enabledCalled_) return;
    auto& cycle = Cycle();
    // The flag and both lists are settled before OnDisable runs. If the callback enables the
    // component again, the fresh entries are not removed afterwards.
    component.enabledCalled_ = false;
    RemoveUpdateEntry(component.updateIndex_, cycle.updates, &cycle.updateHoles);
    RemoveUpdateEntry(component.startIndex_, cycle.starts, nullptr);
    Busy busy;
    detail::StopRoutinesOf(component);
    Guarded(&component, [&] { component.OnDisable(); });
}

void Runtime::UpdateActiveInHierarchy(GameObject& object) {
    const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    const bool now = object.activeSelf_ && parentActive;
    // A child's state depends on its own flag and its parent's state, so when this object does not
    // change, nothing below it needs a visit.
    if (now == object.activeInHierarchy_) return;
    Busy busy;
    // Flags first, so every callback sees the final state of the whole subtree.
    std::vector<Ref<GameObject>> changed;
    // Stops at objects whose state stays the same. When a parent turns on, a child with
    // activeSelf_ false stays off and its whole subtree is skipped.
    auto mark = [&](auto&& self, GameObject& each) -> void {
        const bool eachParent = each.parent_ ? each.parent_->activeInHierarchy_ : true;
        const bool eachNow = each.activeSelf_ && eachParent;
        if (eachNow == each.activeInHierarchy_) return;
        each.activeInHierarchy_ = eachNow;
        changed.emplace_back(each);
        for (GameObject* child : each.children_)
            self(self, *child);
    };
    mark(mark, object);
    for (auto& ref : changed) {
        GameObject* each = ref.Get();
        if (!each) continue;
        // Callbacks may add or remove components, so this loop uses an index and reads the size
        // again on each pass.
        for (std::size_t i = 0; i < each->components_.size(); ++i) {
            Component& component = *each->components_[i];
            if (now) {
                // An earlier callback may have switched this object off again; its remaining
                // components must then not be woken.
                if (!each->activeInHierarchy_) break;
                // On first activation Wake goes on to Enable by itself, so the two cases stay
                // separate.
                if (!component.awoken_) {
                    Wake(component);
                } else if (component.enabled_) {
                    Enable(component);
                }
            } else {
                Disable(component);
            }
        }
    }
}

void Runtime::DestroyComponent(Component& component) {
    if (component.destroyed_) return;
    Busy busy;
    // Set before any callback, so a nested destroy returns at once and Wake and Enable refuse this
    // component.
    component.destroyed_ = true;
    Disable(component);
    detail::StopRoutinesOf(component);
    CancelInvocations(component, nullptr);
    // A component that never woke gets no OnDestroy.
    if (component.awoken_) Guarded(&component, [&] { component.OnDestroy(); });
    // OnDestroy may have started routines or invocations, so both are cleared a second time.
    detail::StopRoutinesOf(component);
    CancelInvocations(component, nullptr);
    auto& cycle = Cycle();
    RemoveUpdateEntry(component.updateIndex_, cycle.updates, &cycle.updateHoles);
    RemoveUpdateEntry(component.startIndex_, cycle.starts, nullptr);
    auto& list = component.gameObject_->components_;
    list.erase(std::remove(list.begin(), list.end(), &component), list.end());
    Release(component);
}

// Works in passes over the subtree: mark the objects, disable the components, call OnDestroy, then
// unlink and release. Refs are resolved again in the component passes because callbacks may
// destroy entries that are still waiting.
void Runtime::DestroyGameObject(GameObject& object) {
    if (object.destroyed_) return;
    Busy busy;
    std::vector<Ref<GameObject>> subtree;
    CollectSubtree(object, subtree);
    // With the whole subtree marked first, a callback that destroys one of these objects again
    // returns at once.
    for (auto& ref : subtree)
        ref->destroyed_ = true;
    std::vector<Ref<Component>> components;
    for (auto& ref : subtree) {
        for (Component* component : ref->components_)
            components.emplace_back(*component);
    }
    for (auto& ref : components) {
        if (Component* component = ref.Get()) {
            component->destroyed_ = true;
            Disable(*component);
        }
    }
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (!component) continue;
        detail::StopRoutinesOf(*component);
        CancelInvocations(*component, nullptr);
        if (component->awoken_) Guarded(component, [&] { component->OnDestroy(); });
        detail::StopRoutinesOf(*component);
        CancelInvocations(*component, nullptr);
    }
    // Gather again: callbacks may have added children or components.
    if (!Ref<GameObject>(object)) return;
    // Unlink before releasing, so the parent's or scene's list keeps no pointer to a dead object.
    DetachFromContainer(object);
    subtree.clear();
    CollectSubtree(object, subtree);
    auto& cycle = Cycle();
    for (auto& ref : subtree) {
        GameObject* each = ref.Get();
        if (!each) continue;
        for (Component* component : each->components_) {
            component->destroyed_ = true;
            // Components added by callbacks were not in the earlier list, so their entries,
            // routines and invocations are removed here.
            RemoveUpdateEntry(component->updateIndex_, cycle.updates, &cycle.updateHoles);
            RemoveUpdateEntry(component->startIndex_, cycle.starts, nullptr);
            detail::StopRoutinesOf(*component);
            CancelInvocations(*component, nullptr);
            // Release is used instead of DestroyComponent, which would erase from the list this
            // loop is walking.
            Release(*component);
        }
        each->components_.clear();
        each->destroyed_ = true;
    }
    for (auto& ref : subtree) {
        if (GameObject* each = ref.Get()) Release(*each);
    }
}

void Runtime::DetachFromContainer(GameObject& object) {
    // Roots are listed by their scene and other objects by their parent. scene_ is left as it was.
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object.parent_ = nullptr;
}

// ---- frame phases

void Runtime::RunStarts() {
    Busy busy;
    auto& cycle = Cycle();
    // Start may enable further components, which append to this list. The size is read on each
    // pass, so they start in the same phase.
    for (std::size_t i = 0; i < cycle.starts.size(); ++i) {
        Component* component = cycle.starts[i];
        if (!component) continue;
        // Entry and index are cleared before Start, so a Disable from inside the callback finds no
        // entry to remove.
        cycle.starts[i] = nullptr;
        component->startIndex_ = -1;
        if (component->started_ || !component->enabledCalled_) continue;
        component->started_ = true;
        Guarded(component, [&] { component->Start(); });
    }
    cycle.starts.clear();
}

void Runtime::RunUpdates() {
    Busy busy;
    auto& updates = Cycle().updates;
    // The count is fixed up front: components enabled during this loop are appended past it and
    // not visited. Indexing also survives a reallocation of the list.
    const std::size_t count = updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updates[i];
        // A component enabled after RunStarts has not started yet and is skipped until it has.
        if (component && component->started_) Guarded(component, [&] { component->Update(); });
    }
}

void Runtime::RunLateUpdates() {
    Busy busy;
    auto& cycle = Cycle();
    const std::size_t count = cycle.updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = cycle.updates[i];
        if (component && component->started_) Guarded(component, [&] { component->LateUpdate(); });
    }
    if (cycle.updateHoles == 0) return;
    // Close the gaps in place, keeping the order: {A, null, B} becomes {A, B}, and the index
    // stored in B goes from 2 to 1.
    std::size_t kept = 0;
    for (Component* component : cycle.updates) {
        if (!component) continue;
        component->updateIndex_ = static_cast<int>(kept);
        cycle.updates[kept++] = component;
    }
    cycle.updates.resize(kept);
    cycle.updateHoles = 0;
}

void Runtime::QueueDestroy(Object& object) {
    Cycle().destroyQueue.emplace_back(object);
}

void Runtime::RunDeferredDestroys() {
    Busy busy;
    auto& queue = Cycle().destroyQueue;
    while (!queue.empty()) {
        // Destroy hooks may queue more objects, so each batch is moved out and the loop runs until
        // the queue stays empty.
        auto batch = std::move(queue);
        queue.clear();
        for (auto& ref : batch)
            Object::DestroyImmediate(ref.Get());
    }
}

void Runtime::BroadcastPause(bool paused) {
    Busy busy;
    // Work on a copy, since a callback may enable components and grow updates. The check below
    // skips those destroyed or disabled in the meantime.
    std::vector<Ref<Component>> targets;
    for (Component* component : Cycle().updates) {
        if (component) targets.emplace_back(*component);
    }
    for (auto& ref : targets) {
        Component* component = ref.Get();
        if (component && component->isActiveAndEnabled()) {
            Guarded(component, [&] { component->OnApplicationPause(paused); });
        }
    }
}

// ---- scenes

std::vector<std::unique_ptr<Scene>>& Runtime::Scenes() {
    return SceneStore().scenes;
}

Scene& Runtime::ActiveScene() {
    auto& state = SceneStore();
    // Creates a scene when none is active, so the reference returned has a target on first use and
    // after the last scene is unloaded.
    if (!state.active) state.active = &NewScene("Untitled");
    return *state.active;
}

Scene& Runtime::SurvivorScene() {
    auto& state = SceneStore();
    if (!state.survivors) state.survivors = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    return *state.survivors;
}

// Returns a reference to the stored pointer, so Scene::BuildTarget can save, replace and restore
// it.
Scene*& Runtime::BuildTarget() {
    return SceneStore().buildTarget;
}

Scene& Runtime::CreationScene() {
    Scene* target = SceneStore().buildTarget;
    return target ? *target : ActiveScene();
}

void Runtime::SetActiveScene(Scene* scene) {
    SceneStore().active = scene;
}

// Unlike ActiveScene, this creates nothing and may return null.
Scene* Runtime::ActiveScenePointer() {
    return SceneStore().active;
}

Scene& Runtime::NewScene(std::string name) {
    auto& state = SceneStore();
    state.scenes.push_back(std::make_unique<Scene>(std::move(name), state.nextHandle++));
    return *state.scenes.back();
}

// Takes ownership and puts off destruction until CollectGarbage, so references held by callers up
// the stack outlive the unload.
void Runtime::RetireScene(std::unique_ptr<Scene> scene) {
    SceneStore().unloaded.push_back(std::move(scene));
}

// Updates scene_ through the whole subtree but leaves the roots_ lists to the caller.
void Runtime::MoveToScene(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (GameObject* child : object.children_)
        MoveToScene(*child, scene);
}

// ---- reset

void Runtime::Reset() {
    {
        // Holds back collection until the lists and queues below are cleared.
        Busy busy;
        auto& state = SceneStore();
        // A few passes: destroy hooks may create objects of their own.
        for (int pass = 0; pass < 4; ++pass) {
            bool any = false;
            for (Scene* scene : Scene::Loaded()) {
                std::vector<Ref<GameObject>> roots(scene->roots_.begin(), scene->roots_.end());
                any = any || !roots.empty();
                for (auto& root : roots)
                    Object::DestroyImmediate(root.Get());
            }
            // Ends early once a pass finds no roots; the limit of four stops hooks that keep
            // creating objects from looping forever.
            if (!any) break;
        }
        Cycle().destroyQueue.clear();
        // The survivor scene is not in this list, so it stays in place across a reset.
        for (auto& scene : state.scenes)
            state.unloaded.push_back(std::move(scene));
        state.scenes.clear();
        state.active = nullptr;
        state.buildTarget = nullptr;
        auto& cycle = Cycle();
        cycle.updates.clear();
        cycle.updateHoles = 0;
        cycle.starts.clear();
        cycle.destroyQueue.clear();
        cycle.pendingAwake.clear();
        cycle.constructionDepth = 0;
        detail::ResetRoutines();
        CommitQueue::Clear();
        ClearInvocations();
        MainThread::Clear();
    }
    // Called directly because Busy skips collection while inFrame is set, and that flag is cleared
    // only further down.
    CollectGarbage();
    Time::time_ = Time::deltaTime_ = Time::unscaledTime_ = Time::unscaledDeltaTime_ = 0;
    Time::frameCount_ = 0;
    Time::timeScale_ = 1;
    simulatedRealtime = 0;
    inFrame = false;
    phase = FramePhase::Time;
}

void Runtime::ReportException(std::exception_ptr error, const Object* context) {
    try {
        // Rethrowing gives access to the exception's type. Anything not derived from
        // std::exception has no message to read and is logged as unknown.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (context) {
            Log::LogException(e, *context);
        } else {
            Log::LogException(e);
        }
    } catch (...) {
        if (context) {
            Log::Error(*context, "[{0}] Unknown exception", *context);
        } else {
            Log::Error("Unknown exception");
        }
    }
}

} // namespace engine
