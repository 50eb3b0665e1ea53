/*
 * Turns polled mouse and key state into UI events, one round per Process call. Recall reloads the
 * pointer's raw object pointers from handles, a new or remembered raycast gives the object under
 * the pointer, then press, release, hover, drag, scroll and key steps run in that order, and
 * Remember stores the pointers back into handles. The steps communicate through pointer_, so their
 * order matters. hovered_ holds the chain of entered objects, root first.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ExecuteEvents.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/WorldSpaceUI.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled systems in the order they were enabled. Disabling the last one hands the role of current
// back to the one before it.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

constexpr float MultiClickSeconds = 0.3f;

// Walks one canvas in drawing order, collecting graphics under the point; a subtree whose rects all
// miss the point is skipped.
void CollectHits(GameObject& object, Vector2 point, bool blocked, int& depth, int sortingOrder,
                 std::vector<RaycastResult>& hits) {
    if (!object.activeInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    // Uses the bounds of the whole subtree, not the object's own rect, because a child may stick
    // out of its parent and still be hit.
    if (rect && !rect->subtreeWorldBounds().Contains(point)) return;
    // Groups and masks get a pass of their own before the graphics, so one listed after a graphic
    // on the same object still governs it.
    for (Component* component : object.components()) {
        if (auto* group = dynamic_cast<CanvasGroup*>(component); group && group->enabled()) {
            // Here blocked means the graphics cannot be hit. The reset comes before the group's
            // own test, so a group that ignores its parents but does not block raycasts still ends
            // up blocked.
            if (group->ignoreParentGroups()) blocked = false;
            if (!group->blocksRaycasts()) blocked = true;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(component); mask && mask->enabled() && rect) {
            if (!rect->ContainsScreenPoint(point)) return;
        }
    }
    for (Component* component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->enabled()) continue;
        // Counted before the hit tests, so a missed or blocked graphic still uses up a number
        // while a skipped subtree uses none. Depth orders the hits of one cast; it is not a fixed
        // index for a graphic.
        ++depth;
        if (blocked || !graphic->raycastTarget() || !graphic->Raycast(point)) continue;
        hits.push_back({&object, graphic, sortingOrder, depth, point});
    }
    for (GameObject* child : object.children()) {
        if (!Canvas::StartsLayer(*child)) CollectHits(*child, point, blocked, depth, sortingOrder, hits);
    }
}

// A null object gives false, so a press on empty space counts as outside the selection.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* at = object; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

} // namespace

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so exit handlers called below no longer find this system through
    // current().
    std::erase(Systems(), this);
    HandlePointerExitAndEnter(nullptr);
}

void EventSystem::SetInput(std::shared_ptr<BaseInput> input) {
    // Null falls back to a default reader, which keeps input_ non-null; Process dereferences it
    // unchecked.
    input_ = input ? std::move(input) : std::make_shared<BaseInput>();
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Ignores calls made by select and deselect handlers while a change is under way, which stops
    // the two events from recursing.
    if (selecting_) return;
    GameObject* previous = currentSelectedGameObject();
    if (previous == selected) return;
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [&data](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: a deselect handler still reads the old object as selected, a
    // select handler already reads the new one.
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&data](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::RaycastCanvas(Canvas& canvas, Vector2 point, std::vector<RaycastResult>& hits) {
    int depth = 0;
    // The walk meets only groups from the canvas object downwards, so the state it starts with has
    // to be fetched separately.
    const bool blocked = !CanvasGroup::BlocksRaycastsAt(canvas.gameObject());
    CollectHits(canvas.gameObject(), point, blocked, depth, canvas.sortingOrder(), hits);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases;
    Raycast(point, canvases, hits);
    return hits;
}

void EventSystem::Raycast(Vector2 point, std::vector<Canvas*>& canvases, std::vector<RaycastResult>& hits) {
    hits.clear();
    Canvas::ScreenCanvases(canvases);
    // Hits are gathered bottom first. Canvas A with a1 and a2, then canvas B with b1, gives a1,
    // a2, b1, which the reversal turns into b1, a2, a1.
    for (Canvas* canvas : canvases)
        RaycastCanvas(*canvas, point, hits);
    // ScreenCanvases is in drawing order: the later canvas and the later graphic are on top.
    std::reverse(hits.begin(), hits.end());
    // Comes after the reversal, which would otherwise turn round the order of the hits added here
    // as well.
    WorldSpaceUI::AddHits(hits, point);
}

// The last hit still stands while its object is alive and active and its graphic still enabled.
bool EventSystem::LastHitStands() const {
    // An empty graphic handle means either that the last cast hit nothing, which still stands, or
    // that the graphic hit has since been destroyed. hadHit_ tells the two apart and forces a new
    // cast in the second case.
    if (!castGraphic_) return !castObject_ && !hadHit_;
    GameObject* object = castObject_.Get();
    Graphic* graphic = castGraphic_.Get();
    return object && graphic && object->activeInHierarchy() && graphic->enabled();
}

// Hover covers the entered object and all its ancestors. Moving from root/a/x to root/b exits x,
// then a, and enters b, while root hears nothing.
void EventSystem::HandlePointerExitAndEnter(GameObject* entered) {
    if (!entered) {
        for (auto it = hovered_.rbegin(); it != hovered_.rend(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(
                it->Get(), [this](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
        hovered_.clear();
        pointer_.pointerEnter = nullptr;
        return;
    }
    if (pointer_.pointerEnter == entered && !hovered_.empty()) return;
    // Exit what is no longer under the pointer, deepest first; enter what newly is.
    std::vector<GameObject*> chain;
    for (GameObject* at = entered; at; at = at->parent())
        chain.push_back(at);
    std::vector<GameObject*> before;
    for (const auto& each : hovered_) {
        if (GameObject* object = each.Get()) before.push_back(object);
    }
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (std::find(chain.begin(), chain.end(), *it) == chain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(
                *it, [this](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    }
    // Set between the two loops, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    pointer_.pointerEnter = entered;
    hovered_.clear();
    // Runs root first and refills hovered_ in that order, which the reverse exit loops rely on to
    // go deepest first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) == before.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(
                *it, [this](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
        hovered_.emplace_back(*it);
    }
}

void EventSystem::Process() {
    Recall();

    const BaseInput& in = *input_;
    const Vector2 position = in.mousePosition();
    const bool moved = !hadPosition_ || position != pointer_.position;
    // Must be worked out before position is overwritten. Going from (100, 50) to (104, 47) gives
    // (4, -3); the first round gives zero instead of a jump from the origin.
    pointer_.delta = hadPosition_ ? position - pointer_.position : Vector2{};
    pointer_.position = position;
    hadPosition_ = true;
    // A still pointer over an unchanged hit is not cast again.
    const bool present = in.mousePresent();
    // (A wheel turn moves what is under the pointer, so it counts as a change too.)
    const bool buttonChanged =
        in.GetMouseButtonDown(0) || in.GetMouseButtonUp(0) || in.mouseScrollDelta().sqrMagnitude() != 0;
    if (moved || buttonChanged || present != wasPresent_ || !LastHitStands()) {
        if (present)
            Raycast(position, canvases_, hits_);
        else
            hits_.clear();
        pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
        castObject_ = pointer_.pointerCurrentRaycast.gameObject;
        castGraphic_ = pointer_.pointerCurrentRaycast.graphic;
        hadHit_ = !hits_.empty();
        ++raycasts_;
    }
    wasPresent_ = present;
    // Recall does not cover the current raycast, so its pointers are refreshed from their handles
    // here.
    pointer_.pointerCurrentRaycast.gameObject = castObject_.Get();
    pointer_.pointerCurrentRaycast.graphic = castGraphic_.Get();
    GameObject* current = pointer_.pointerCurrentRaycast.gameObject;

    if (in.GetMouseButtonDown(0)) ProcessPress(current);
    // Follows the press, so a press and release reported in the same frame can still make a click.
    if (in.GetMouseButtonUp(0)) ProcessRelease(current);
    // On a release frame ProcessRelease has already updated the hover, after its own events.
    if (!in.GetMouseButtonUp(0)) HandlePointerExitAndEnter(current);
    ProcessDrag();
    ProcessScroll(current);
    ProcessKeys();
    Remember();
}

// Runs after the last handler of the round. Objects may be destroyed before the next one, and only
// the handles can show that; the raw pointers would dangle.
void EventSystem::Remember() {
    enter_ = pointer_.pointerEnter;
    press_ = pointer_.pointerPress;
    rawPress_ = pointer_.rawPointerPress;
    drag_ = pointer_.pointerDrag;
    pressHitObject_ = pointer_.pointerPressRaycast.gameObject;
    pressHitGraphic_ = pointer_.pointerPressRaycast.graphic;
}

// Objects destroyed since the last frame drop out of the pointer's state.
void EventSystem::Recall() {
    std::erase_if(hovered_, [](const Ref<GameObject>& each) { return !each; });
    pointer_.pointerEnter = enter_.Get();
    pointer_.pointerPress = press_.Get();
    pointer_.rawPointerPress = rawPress_.Get();
    pointer_.pointerDrag = drag_.Get();
    pointer_.pointerPressRaycast.gameObject = pressHitObject_.Get();
    pointer_.pointerPressRaycast.graphic = pressHitGraphic_.Get();
}

void EventSystem::ProcessPress(GameObject* current) {
    PointerEventData& p = pointer_;
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.Reset();
    // Brings the hover up to date first, so an object reached and pressed in the same frame hears
    // enter before down.
    HandlePointerExitAndEnter(current);
    // Pressing elsewhere than the selection deselects it.
    if (GameObject* selected = currentSelectedGameObject();
        selected && !IsAncestorOrSelf(selected, current)) {
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected)
            SetSelectedGameObject(nullptr);
    }
    // Comes after the deselection, so a down handler that selects its own object is not undone.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Lets a component that handles clicks but not down count as pressed; ProcessRelease sends a
    // click only to pointerPress.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime();
    if (pressed == p.rawPointerPress && pressed && now - p.clickTime < MultiClickSeconds)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = current;
    // The drag target is fixed at the press, not when movement starts, and may be another object
    // than the pressed one, such as a list around a button.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // Sent before any movement is judged, so the handler can clear useDragThreshold, which was set
    // to true above.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        p.pointerDrag, [&p](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::ProcessRelease(GameObject* current) {
    PointerEventData& p = pointer_;
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress,
                                              [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // The release must resolve to the pressed object: sliding onto its plain child still clicks,
    // sliding off it does not. An object that handles only down takes the press from a clickable
    // parent, and no click follows.
    if (p.pointerPress && p.pointerPress == clickHandler && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(p.pointerPress,
                                                     [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (p.pointerDrag && p.dragging) {
        // Sent before the drag state is cleared and before end drag, so the drop handler can still
        // read pointerDrag to learn what was dropped.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&p](IDropHandler& h) { h.OnDrop(p); });
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag, [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
    HandlePointerExitAndEnter(current);
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = pointer_;
    if (!p.pointerDrag || !input_->GetMouseButton(0)) return;
    if (!p.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (p.useDragThreshold && (p.position - p.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag,
                                                  [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // When the drag belongs to another object, the press is given up: the pressed object hears up
    // now and gets no click later. Dragging a list by one of its rows therefore does not choose
    // the row.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress,
                                                  [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag, [&p](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::ProcessScroll(GameObject* current) {
    const Vector2 scroll = input_->mouseScrollDelta();
    if (scroll.sqrMagnitude() == 0) return;
    pointer_.scrollDelta = scroll;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current,
                                                    [this](IScrollHandler& h) { h.OnScroll(pointer_); });
    // The delta is valid only during the scroll event; clearing it keeps later events from
    // carrying an old wheel turn.
    pointer_.scrollDelta = {};
}

void EventSystem::ProcessKeys() {
    GameObject* selected = currentSelectedGameObject();
    if (!selected) return;
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&data](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // A handler that marks the data used keeps Return and Escape to itself, so no submit or cancel
    // follows.
    if (data.used()) return;
    if (input_->GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&data](ISubmitHandler& h) { h.OnSubmit(data); });
    if (input_->GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&data](ICancelHandler& h) { h.OnCancel(data); });
}

} // namespace engine
