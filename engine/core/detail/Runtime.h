// Engine-internal state shared by the object model, the player loop and the scheduler. Not for use
// outside engine/.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Runtime {
public:
    // Object table.
    static Object& Adopt(std::unique_ptr<Object> object);
    static void Release(Object& object);
    static void CollectGarbage();

    // Life cycle.
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void UpdateActiveInHierarchy(GameObject& object);
    static void DestroyGameObject(GameObject& object);
    static void DestroyComponent(Component& component);
    static void QueueAwake(Component& component);
    static void OpenConstruction();
    static void CloseConstruction();
    static bool Constructing();

    // Frame phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDeferredDestroys();
    static void QueueDestroy(Object& object);
    static void RunInvocations();
    static void BroadcastPause(bool paused);
    static void NotifyParentChanged(Component& component);

    // Scenes.
    static Scene& ActiveScene();
    static Scene& CreationScene();
    static Scene*& BuildTarget();
    static Scene& SurvivorScene();
    static std::vector<std::unique_ptr<Scene>>& Scenes();
    static void SetActiveScene(Scene* scene);
    static Scene* ActiveScenePointer();
    static Scene& NewScene(std::string name);
    static void RetireScene(std::unique_ptr<Scene> scene);
    static void MoveToScene(GameObject& object, Scene& scene);
    static void DetachFromContainer(GameObject& object);

    // Invocations.
    static void AddInvocation(Component& owner, std::string name, std::function<void()> action, double delay,
                              double rate);
    static void CancelInvocations(const Component& owner, const std::string_view* name);
    static bool HasInvocation(const Component& owner, const std::string_view* name);
    static void ClearInvocations();

    // Whole runtime: destroy everything and start clean.
    static void Reset();

    // Reports a failure that left an engine callback.
    static void ReportException(std::exception_ptr error, const Object* context);
    template <class F> static void Guarded(const Object* context, F&& call) {
        try {
            call();
        } catch (...) {
            ReportException(std::current_exception(), context);
        }
    }

    // Depth of engine work on the stack; memory of destroyed objects is freed only at depth 0.
    struct Busy {
        Busy() { ++depth; }
        ~Busy();
        static inline int depth = 0;
    };

    // Frame times are sums of doubles; a due time within this of the frame time counts as reached.
    static constexpr double DueTolerance = 1e-7;

    static inline double simulatedRealtime = 0;
    static inline bool realClock = false;
    static inline bool inFrame = false;
    static inline FramePhase phase = FramePhase::Time;
};

namespace detail {
// Routine scheduler (Routine.cpp).
void ResumeDueRoutines();
void ResumeEndOfFrameRoutines();
void StopRoutinesOf(Component& component);
void ResetRoutines();
void RunHooks(FramePhase phase);
void RunShutdownHooks();
} // namespace detail

} // namespace engine
