/*
 * Pins down the order in which components wake, start, update, disable and get destroyed, and what
 * a Ref reads once its target is gone. The tests attach Probe components that write their hook
 * calls into the fixture's events list, step the loop with Frames, and compare the list with an
 * exact sequence. The list keeps growing, so a test either clears it before the part it wants to
 * judge or has to expect the wake calls as well. Time::frameCount() reads 1 in the first stepped
 * frame, which lets a hook act in one chosen frame.
 */
#include "EngineTestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto& object = GameObject::Create("Root");
    object.AddComponent<Probe>(events);
    EXPECT_THAT(events, ElementsAre("P.Awake", "P.OnEnable"));
    events.clear();
    Frames(2);
    // P.Start appears once although two frames ran: it belongs to the first and comes ahead of
    // that frame's update.
    EXPECT_THAT(events, ElementsAre("P.Start", "P.Update", "P.LateUpdate", "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrameBeforeItsFirstUpdate) {
    auto& object = GameObject::Create("Root");
    auto& first = object.AddComponent<Probe>(events, "A");
    first.onUpdate = [this](Probe& self) {
        // Without the frame test, A would add another B in its second update too, and the list
        // below would grow.
        if (Time::frameCount() == 1) self.gameObject().AddComponent<Probe>(events, "B");
    };
    Frames(2);
    EXPECT_THAT(events, ElementsAre("A.Awake", "A.OnEnable",                        // added
                                    "A.Start", "A.Update", "B.Awake", "B.OnEnable", // frame 1
                                    "A.LateUpdate",                                 // B not started yet
                                    "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedByAStartStartsInTheSameStartPhase) {
    auto& object = GameObject::Create("Root");
    auto& first = object.AddComponent<Probe>(events, "A");
    // B is added while the start phase is still running, so its Start must come before A.Update in
    // this same frame. A component added during Update has to wait a frame instead.
    first.onStart = [this](Probe& self) { self.gameObject().AddComponent<Probe>(events, "B"); };
    events.clear();
    Frames(1);
    EXPECT_THAT(events, ElementsAre("A.Start", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update",
                                    "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesItsComponentsOnlyWhenActivated) {
    auto& parent = GameObject::Create("Parent");
    // The parent is switched off before the child exists, so the child is already inactive in the
    // hierarchy when its Probe is added, although its own flag was left alone.
    parent.SetActive(false);
    auto& child = GameObject::Create("Child", &parent);
    child.AddComponent<Probe>(events);
    EXPECT_FALSE(child.activeInHierarchy());
    Frames(1);
    EXPECT_THAT(events, IsEmpty());
    parent.SetActive(true);
    EXPECT_THAT(events, ElementsAre("P.Awake", "P.OnEnable"));
    Frames(1);
    // The list was not cleared, so it still holds the wake calls checked above; the full
    // comparison shows that they did not run a second time.
    EXPECT_THAT(events, ElementsAre("P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, DisablingStopsUpdatesAndStartRunsOnlyOnce) {
    auto& object = GameObject::Create("Root");
    auto& probe = object.AddComponent<Probe>(events);
    Frames(1);
    events.clear();
    probe.SetEnabled(false);
    EXPECT_FALSE(probe.isActiveAndEnabled());
    Frames(1);
    object.SetActive(false);
    probe.SetEnabled(true); // object inactive: nothing yet
    object.SetActive(true);
    Frames(1);
    // SetEnabled(false) gives the OnDisable. The idle frame, SetActive(false) and enabling under
    // the inactive object add nothing, and SetActive(true) gives the single OnEnable. P.Start is
    // absent because it already ran in the first frame.
    EXPECT_THAT(events, ElementsAre("P.OnDisable", "P.OnEnable", "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    auto& probe = GameObject::Create("Root").AddComponent<Probe>(events);
    probe.SetEnabled(false);
    Frames(1);
    probe.SetEnabled(true);
    Frames(1);
    // The frame stepped while disabled adds nothing, yet Start is not lost: it stays due and runs
    // in the next frame after the second OnEnable.
    EXPECT_THAT(events, ElementsAre("P.Awake", "P.OnEnable", "P.OnDisable", "P.OnEnable", "P.Start",
                                    "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, ConstructionScopeWakesComponentsAfterTheTreeExistsInTheOrderAdded) {
    {
        // Components added while this object lives stay asleep. Leaving the inner block destroys
        // it, and that fires the wake calls, so the braces are part of the test.
        ConstructionScope scope;
        auto& root = GameObject::Create("Root");
        auto& context = root.AddComponent<Probe>(events, "Context");
        // Set after AddComponent has returned and still seen by Awake, because the wake is held
        // back. Outside a scope, Awake would have run before this line.
        context.setting = 7;
        auto& child = GameObject::Create("Child", &root);
        child.AddComponent<Probe>(events, "View");
        EXPECT_THAT(events, IsEmpty());
        EXPECT_EQ(context.setting, 7);
    }
    EXPECT_THAT(events, ElementsAre("Context.Awake", "Context.OnEnable", "View.Awake", "View.OnEnable"));
    // The references from the block are out of reach here, so the component is looked up. Two
    // Probes exist and this test gave 7 only to Context, so the check relies on the lookup
    // returning that one.
    auto* context = Object::FindObjectOfType<Probe>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->settingSeenInAwake, 7);
}

TEST_F(LifecycleTest, PrefabInstanceWakesAfterItsBuilderSetTheFields) {
    Prefab prefab("Row", [this](GameObject& root) {
        auto& probe = root.AddComponent<Probe>(events);
        // AddComponent has already returned here, so Awake can see the 3 only if Instantiate holds
        // the wake back until the builder is done.
        probe.setting = 3;
    });
    auto& parent = GameObject::Create("List");
    auto& row = prefab.Instantiate(&parent);
    EXPECT_EQ(row.parent(), &parent);
    EXPECT_EQ(row.name(), "Row");
    EXPECT_EQ(row.GetComponent<Probe>()->settingSeenInAwake, 3);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameWhileDestroyImmediateActsAtOnce) {
    auto& deferred = GameObject::Create("Deferred");
    auto& deferredProbe = deferred.AddComponent<Probe>(events, "D");
    auto& immediate = GameObject::Create("Immediate");
    immediate.AddComponent<Probe>(events, "I");
    // Both objects get destroyed below, so their fate is read through Refs; the plain references
    // must not be used after that.
    Ref<GameObject> deferredRef(deferred);
    Ref<Probe> immediateProbe(immediate.GetComponent<Probe>());
    Frames(1);
    events.clear();

    bool aliveAfterDestroyCall = false;
    deferredProbe.onUpdate = [&](Probe& self) {
        Object::Destroy(self.gameObject());
        // Read inside the same hook, straight after Destroy: the object must still count as alive.
        // D.LateUpdate also still runs in this frame, ahead of OnDisable and OnDestroy.
        aliveAfterDestroyCall = static_cast<bool>(deferredRef);
    };
    Frames(1);
    EXPECT_TRUE(aliveAfterDestroyCall);
    EXPECT_THAT(events, ElementsAre("D.Update", "I.Update", "D.LateUpdate", "I.LateUpdate", "D.OnDisable",
                                    "D.OnDestroy"));
    EXPECT_FALSE(deferredRef);

    events.clear();
    // No frame is stepped after this call, so the two events and the emptied Ref to the component
    // come from DestroyImmediate itself.
    Object::DestroyImmediate(immediate);
    EXPECT_THAT(events, ElementsAre("I.OnDisable", "I.OnDestroy"));
    EXPECT_FALSE(immediateProbe);
    EXPECT_EQ(GameObject::Find("Immediate"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& object = GameObject::Create("Root");
    auto& probe = object.AddComponent<Probe>(events);
    // A second component that has to survive, so that the size of 1 below shows that the Probe
    // alone left the list.
    object.AddComponent<Marker>();
    Object::DestroyImmediate(probe);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_NE(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.components().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndSkipsComponentsThatNeverWoke) {
    auto& parent = GameObject::Create("Parent");
    parent.AddComponent<Probe>(events, "Parent");
    auto& child = GameObject::Create("Child", &parent);
    child.AddComponent<Probe>(events, "Child");
    auto& sleeper = GameObject::Create("Sleeper", &parent);
    // Switched off before its Probe is added, so that Probe never wakes. It goes down with the
    // tree without OnDisable or OnDestroy, having had no OnEnable or Awake to match them.
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>(events, "Sleeper");
    Ref<GameObject> childRef(child), sleeperRef(sleeper);
    Frames(1);
    events.clear();

    Object::Destroy(parent);
    Object::Destroy(parent); // twice is harmless
    Frames(1);
    // Teardown makes two rounds, first the OnDisable calls and then the OnDestroy calls, with the
    // parent ahead of the child in both. The second Destroy adds no entries.
    EXPECT_THAT(events,
                ElementsAre("Parent.Update", "Child.Update", "Parent.LateUpdate", "Child.LateUpdate",
                            "Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(sleeperRef);
    // The Ref is empty by now, so this passes null; the test needs nothing more than that the call
    // returns.
    Object::DestroyImmediate(childRef.Get());
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestroyEvenWhenItsSlotIsReused) {
    auto& first = GameObject::Create("First");
    Ref<GameObject> ref(first);
    // Converting to a Ref of the base type gives a second handle on the same object, and the
    // destruction must empty it too.
    Ref<Object> asObject = ref;
    EXPECT_EQ(ref.Get(), &first);
    EXPECT_EQ(ref.ToString(), "First (engine.GameObject)");
    Object::DestroyImmediate(first);
    // Created right after the destruction so that it can take over the freed slot; the old Refs
    // must not resolve to it.
    auto& second = GameObject::Create("Second");
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asObject);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref.ToString(), "null");
    // Access through an emptied Ref throws instead of reading a dead object. The cast to void
    // drops the unused result.
    EXPECT_THROW((void)ref->name(), MissingReferenceException);
    EXPECT_EQ(Ref<GameObject>(second).Get(), &second);
}

TEST_F(LifecycleTest, TextFormNamesTheObjectAndItsType) {
    auto& object = GameObject::Create("Bridge");
    auto& marker = object.AddComponent<Marker>();
    EXPECT_EQ(object.ToString(), "Bridge (engine.GameObject)");
    EXPECT_EQ(marker.ToString(), "Bridge (enginetest.Marker)");
    EXPECT_EQ(Format("[{0}] Begin", marker), "[Bridge (enginetest.Marker)] Begin");
}

TEST_F(LifecycleTest, ApplicationPauseReachesOnlyActiveAndEnabledComponents) {
    GameObject::Create("On").AddComponent<Probe>(events, "On");
    GameObject::Create("Off").AddComponent<Probe>(events, "Off").SetEnabled(false);
    auto& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Probe>(events, "Hidden");
    // Deactivated after its component was added, so that component has woken and is itself
    // enabled, but its object is inactive. Off is the opposite case: an active object with a
    // disabled component.
    hidden.SetActive(false);
    events.clear();
    PlayerLoop::SendApplicationPause(true);
    PlayerLoop::SendApplicationPause(false);
    EXPECT_THAT(events, ElementsAre("On.Pause(true)", "On.Pause(false)"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndNotifies) {
    auto& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& object = GameObject::Create("Moving");
    object.AddComponent<Probe>(events);
    events.clear();
    object.SetParent(&hidden);
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_TRUE(object.activeSelf());
    object.SetParent(nullptr);
    // The move under the inactive parent gives only OnDisable. The move back gives OnEnable and
    // then ParentChanged, so the notice comes once, after the component is active again.
    EXPECT_THAT(events, ElementsAre("P.OnDisable", "P.OnEnable", "P.ParentChanged"));
}

TEST_F(LifecycleTest, FailingHookIsLoggedAndOtherComponentsStillUpdate) {
    auto& object = GameObject::Create("Root");
    auto& failing = object.AddComponent<Probe>(events, "F");
    failing.onUpdate = [](Probe&) { throw std::runtime_error("update broke"); };
    // Added after the failing component, so its updates are reached only if the exception is
    // caught before its turn comes.
    object.AddComponent<Probe>(events, "G");
    events.clear();
    Frames(2);
    EXPECT_TRUE(Logged(LogType::Exception, "update broke"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "G.Update"), 2);
}

} // namespace
