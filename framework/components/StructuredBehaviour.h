// The component base that gives every scene component the same life cycle and pairs the adding and
// removing of its listeners:
//   created   CollectComponents        (look up companion components)
//   enabled   InitVars, AddListeners
//   disabled  RemoveListeners
//   destroyed cancel pending timed invocations, RemoveListeners
// AddListeners in the base only calls RemoveListeners; overrides call the base first and then
// subscribe, so AddListeners may run any number of times without doubling a subscription.
// Overrides of the engine hooks call the base. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Quillory::Common::Behaviour {

class StructuredBehaviour : public engine::Component {
public:
    // The end-of-frame wait shared by every delayed call.
    static const engine::EndOfFrame EndOfFrame;

protected:
    void Awake() override { CollectComponents(); }
    void OnEnable() override;
    void Start() override {}
    void OnDisable() override { RemoveListeners(); }
    void OnDestroy() override;

    virtual void InitVars() {}
    virtual void CollectComponents() {}
    virtual void AddListeners() { RemoveListeners(); }
    virtual void RemoveListeners() {}

    // Runs the action at the end of the current frame in a routine of this component and answers its
    // handle; answers an empty handle and does nothing when the component is destroyed, inactive or
    // disabled. A failing action ends its routine (the engine logs it).
    engine::RoutineHandle CallLater(std::function<void()> action);
};

} // namespace Quillory::Common::Behaviour
