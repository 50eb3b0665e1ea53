/*
 * Matches touches to recognisers and settles which of them may run. ProcessFrame polls the source,
 * offers each newly begun touch to the recognisers that Reaches lets through, then steps them.
 * Control comes back during a step: a recogniser that wants to start asks MayBegin through
 * SetState, and that may end others on this host. The two UI finders are shared by all hosts,
 * while gestures, source and frame belong to one host.
 */
#include "engine/input/GestureHost.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

struct Finders {
    GestureHost::ObjectsUnderPoint objectsUnderPoint;
    GestureHost::ViewHitTest viewHitTest;
};

// A function-local static exists from its first use, so the finders can be set before any host has
// been created.
Finders& UiFinders() {
    static Finders finders;
    return finders;
}

// Walks up the parents from the object, which counts as part of itself: a label inside a button
// belongs to the button's view, but not the reverse.
bool IsPartOf(const GameObject& object, const GameObject& view) {
    for (const GameObject* each = &object; each; each = each->parent()) {
        if (each == &view) return true;
    }
    return false;
}

} // namespace

PointerTouchSource& GestureHost::DesktopTouchSource() {
    static PointerTouchSource source;
    return source;
}

void GestureHost::SetObjectsUnderPoint(ObjectsUnderPoint finder) {
    UiFinders().objectsUnderPoint = std::move(finder);
}

void GestureHost::SetViewHitTest(ViewHitTest test) {
    UiFinders().viewHitTest = std::move(test);
}

// Null and already added recognisers are ignored, so a recogniser is stepped at most once per
// frame by this host.
void GestureHost::AddGesture(std::shared_ptr<GestureRecognizer> gesture) {
    if (!gesture || std::find(gestures_.begin(), gestures_.end(), gesture) != gestures_.end()) return;
    gesture->host_ = this;
    gesture->Reset();
    gestures_.push_back(std::move(gesture));
}

void GestureHost::RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    auto found = std::find(gestures_.begin(), gestures_.end(), gesture);
    if (found == gestures_.end()) return;
    (*found)->Reset();
    (*found)->host_ = nullptr;
    gestures_.erase(found);
}

void GestureHost::OnEnable() {
    // Input turns the window's reports into this frame's state in its own input hook: touching it first
    // makes that hook run before this one.
    (void)Input::mousePresent();
    hook_ = PlayerLoop::AddHook(FramePhase::Input, [this] { ProcessFrame(); });
}

void GestureHost::OnDisable() {
    hook_.Remove();
    for (auto& gesture : gestures_) {
        // Reset puts the state back without raising an event, so listeners only hear of the end if
        // Ended is raised first.
        if (gesture->executing()) gesture->SetState(GestureRecognizerState::Ended);
        gesture->Reset();
    }
}

void GestureHost::OnDestroy() {
    for (auto& gesture : gestures_)
        gesture->host_ = nullptr;
    gestures_.clear();
}

bool GestureHost::MayBegin(GestureRecognizer& gesture) {
    // The first pass only checks, so a newcomer that is refused has ended nobody. An executing
    // recogniser that needs 1 touch blocks a newcomer needing 1, but not one needing 2.
    for (auto& other : gestures_) {
        if (other.get() == &gesture || !other->executing() || gesture.AllowsSimultaneousExecution(*other))
            continue;
        if (other->minimumNumberOfTouchesToTrack >= gesture.minimumNumberOfTouchesToTrack) return false;
    }
    // Overrule those that need fewer touches: a pan gives way to a pinch.
    for (auto& other : gestures_) {
        if (other.get() == &gesture || !other->executing() || gesture.AllowsSimultaneousExecution(*other))
            continue;
        other->SetState(GestureRecognizerState::Ended);
        // The fingers are still down. Without this the overruled recogniser could start again with
        // them as soon as the newcomer ends.
        other->IgnoreUntilLifted();
    }
    return true;
}

bool GestureHost::Captures(GameObject& object) const {
    if (CaptureGestureHandler) {
        // An empty answer falls through to the component check below; true or false is final.
        if (auto answer = CaptureGestureHandler(object)) return *answer;
    }
    for (auto* component : object.GetComponents<Component>()) {
        // typeid gives the exact dynamic type, so a class derived from a listed type does not
        // match unless it is listed itself.
        if (componentTypesToDenyPassThrough.contains(std::type_index(typeid(*component)))) return true;
    }
    return false;
}

bool GestureHost::Reaches(const GestureRecognizer& gesture, Vector2 point) const {
    const GameObject* view = gesture.view();
    if (!view) return true;
    auto& finders = UiFinders();
    if (finders.viewHitTest && !finders.viewHitTest(*view, point)) return false;
    if (!finders.objectsUnderPoint) return true;
    // Order decides: meeting the view or one of its descendants first accepts the point, meeting a
    // capturing object first rejects it. Objects that do not capture are passed over.
    for (GameObject* object : finders.objectsUnderPoint(point)) {
        if (IsPartOf(*object, *view)) return true;
        if (Captures(*object)) return false;
    }
    return true;
}

void GestureHost::ProcessFrame() {
    TouchSource& source = source_ ? *source_ : DesktopTouchSource();
    source.Poll(frame_);
    const double now = Time::unscaledTimeAsDouble();
    // Work on a copy: a listener may add or remove recognisers.
    const auto gestures = gestures_;
    for (const Touch& touch : frame_.touches) {
        if (touch.phase != TouchPhase::Began) continue;
        // One finger can be tracked by several recognisers. The view is tested only when the touch
        // begins, so a drag that leaves the view is still followed.
        for (auto& gesture : gestures) {
            if (gesture->enabled() && Reaches(*gesture, touch.position)) gesture->Take(touch.fingerId);
        }
    }
    for (auto& gesture : gestures) {
        // Checked again for each recogniser, because a listener called in an earlier step may have
        // disabled or removed this one.
        if (!gesture->enabled() || gesture->host_ != this) continue;
        gesture->emulationAllowed_ = frame_.emulating() && Reaches(*gesture, frame_.pointer);
        gesture->Step(frame_, now);
    }
}

} // namespace engine
