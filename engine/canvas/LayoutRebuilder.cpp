/*
 * Queues rects whose layout changed and lays out the affected subtrees together. Each marked rect
 * is traced up to the outermost group its new sizes reach, and these targets are rebuilt from the
 * shallowest down. A rebuild calculates sizes from the children up and applies them from the
 * parents down, first horizontally and then vertically. Resizes queued during a pass are announced
 * after it, and what their listeners mark is handled in a further round. One static state holds
 * the queues, while flags on the rects keep duplicates out of them.
 */
#include "engine/canvas/LayoutRebuilder.h"

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// The rebuilder's fields on a rect.
struct LayoutBookkeeping {
    static bool& pending(RectTransform& rect) { return rect.layoutPending_; }
    static bool& resizeQueued(RectTransform& rect) { return rect.resizeQueued_; }
    static std::uint64_t& laidOutInPass(RectTransform& rect) { return rect.laidOutInPass_; }
    static void NotifyResized(RectTransform& rect) { rect.Notify(false, true); }
    // Records the sizes the rect's parent group reads along an axis.
    static void Record(RectTransform& rect, int axis) {
        const auto now = LayoutUtility::GetSizes(rect, axis);
        float* sizes = rect.layoutSizes_[axis];
        sizes[0] = now.min;
        sizes[1] = now.preferred;
        sizes[2] = now.flexible;
    }
    // NAN equals nothing, not even itself, so the next comparison reports a change and the climb
    // goes on to the parent group.
    static void Forget(RectTransform& rect) {
        for (auto& axis : rect.layoutSizes_)
            for (float& size : axis)
                size = NAN;
    }
    // Whether the sizes differ from a copy taken before (a never recorded size differs from all).
    static bool Differ(const RectTransform& rect, const float (&before)[2][3]) {
        for (int axis = 0; axis < 2; ++axis)
            for (int i = 0; i < 3; ++i)
                if (!(rect.layoutSizes_[axis][i] == before[axis][i])) return true;
        return false;
    }
    static void Copy(const RectTransform& rect, float (&to)[2][3]) {
        for (int axis = 0; axis < 2; ++axis)
            for (int i = 0; i < 3; ++i)
                to[axis][i] = rect.layoutSizes_[axis][i];
    }
};

using B = LayoutBookkeeping;

namespace {

struct State {
    // Held as Ref because a rect can go away between its mark and the pass.
    std::vector<Ref<RectTransform>> pending;
    std::vector<Ref<RectTransform>> marked; // the pending list being worked through
    // Plain pointers, filled and emptied within one RebuildMarked.
    std::vector<RectTransform*> targets;
    std::vector<Ref<RectTransform>> resized;
    std::vector<Ref<RectTransform>> delivering;
    // Root of the subtree being laid out, null when there is none; CoveredByRebuild tests marks
    // against it.
    RectTransform* rebuilding = nullptr;
    // While true, QueueResized holds size notifications back.
    bool inPass = false;
    std::uint64_t pass = 0;
    LayoutRebuilder::Counters counters;
};

State& S() {
    static State state;
    // Registered once, on the first use of the state; at shutdown the queued references are
    // dropped.
    static PlayerLoop::Hook clear = PlayerLoop::AddShutdownHook([] {
        state.pending.clear();
        state.resized.clear();
    });
    return state;
}

bool Usable(const Component* component) {
    return component && component->isActiveAndEnabled();
}

template <class T> bool HasEnabled(const GameObject& object) {
    for (Component* component : object.components()) {
        if (dynamic_cast<T*>(component) && Usable(component)) return true;
    }
    return false;
}

bool IsValidGroup(const RectTransform* rect) {
    return rect && rect->gameObject().activeInHierarchy() && HasEnabled<ILayoutGroup>(rect->gameObject());
}

bool IsValidController(const RectTransform* rect) {
    return rect && rect->gameObject().activeInHierarchy() &&
           HasEnabled<ILayoutController>(rect->gameObject());
}

// Counts ancestors: a root object has depth 0.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* at = object.parent(); at; at = at->parent())
        ++depth;
    return depth;
}

template <class Action> void Calculate(RectTransform& rect, int axis, Action&& action) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    bool any = false;
    for (Component* component : object.components()) {
        if ((dynamic_cast<ILayoutElement*>(component) || dynamic_cast<ILayoutGroup*>(component)) &&
            Usable(component))
            any = true;
    }
    // Without elements or a group here, the subtree holds only roots of their own.
    if (any) {
        // Children go first, because a group works out its own sizes from theirs.
        for (GameObject* child : object.children()) {
            if (auto* childRect = child->GetComponent<RectTransform>()) Calculate(*childRect, axis, action);
        }
        for (Component* component : object.components()) {
            if (auto* element = dynamic_cast<ILayoutElement*>(component); element && Usable(component))
                action(*element);
        }
    }
    // Also recorded for a rect without elements, so RebuildTarget has sizes to compare with next
    // time.
    B::Record(rect, axis);
}

template <class Action> void Control(RectTransform& rect, std::uint64_t pass, Action&& action) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    // Stamped before the search for controllers, so plain children count as laid out in this pass
    // too.
    B::laidOutInPass(rect) = pass;
    bool any = false;
    for (Component* component : object.components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component);
        if (!controller || !Usable(component)) continue;
        any = true;
        if (dynamic_cast<ILayoutSelfController*>(controller)) action(*controller);
    }
    // Without a controller here, the children are not placed by this rebuild and the descent ends.
    if (!any) return;
    // Self controllers (fitters) first, then the groups.
    for (Component* component : object.components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component);
        if (controller && Usable(component) && !dynamic_cast<ILayoutSelfController*>(controller))
            action(*controller);
    }
    // Children come last, because their own layout depends on the size this rect has just given
    // them.
    for (GameObject* child : object.children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) Control(*childRect, pass, action);
    }
}

void Rebuild(RectTransform& root, std::uint64_t pass) {
    ++S().counters.rebuilds;
    // Horizontal layout is finished before vertical sizes are calculated, since a height can
    // depend on the final width, as with wrapped text.
    Calculate(root, 0, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, pass, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, 1, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, pass, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

// From a marked rect up through its parent groups while its layout sizes changed.
RectTransform& RebuildTarget(RectTransform& marked) {
    RectTransform* at = &marked;
    while (true) {
        RectTransform* parent = at->parentRect();
        // Without an active parent group nobody above reads these sizes, so the rebuild starts
        // here.
        if (!IsValidGroup(parent)) return *at;
        if (at->gameObject().activeInHierarchy()) {
            float before[2][3];
            B::Copy(*at, before);
            Calculate(*at, 0, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
            Calculate(*at, 1, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
            // Unchanged sizes leave the parent's layout as it is. If a label grows from 80 to 100
            // inside a row whose own sizes stay the same, the climb passes the label and stops at
            // the row.
            if (!B::Differ(*at, before)) return *at;
        } else {
            B::Forget(*at); // its group drops it now and must see it come back
        }
        at = parent;
    }
}

// Whether rebuilding the current subtree lays the rect out anyway: it is the subtree's root, or every
// object from its parent up to the root controls layout.
bool CoveredByRebuild(const RectTransform& rect) {
    const RectTransform* root = S().rebuilding;
    if (!root) return false;
    if (&rect == root) return true;
    // Starts at the parent: the rect itself needs no controller, but one gap on the way up means
    // the rebuild will not get down to it.
    for (const RectTransform* at = rect.parentRect(); at; at = at->parentRect()) {
        if (!IsValidController(at)) return false;
        if (at == root) return true;
    }
    return false;
}

void RebuildMarked() {
    State& s = S();
    s.marked.clear();
    // Swapping leaves pending empty, so marks made while this list is worked through wait for the
    // next round.
    s.marked.swap(s.pending);
    s.targets.clear();
    for (const auto& each : s.marked) {
        RectTransform* rect = each.Get();
        if (!rect) continue;
        // Cleared before the rebuild, or a new mark on this rect would be taken for a duplicate.
        B::pending(*rect) = false;
        // Several marks can lead to the same target; the stamp check below lets it be rebuilt
        // once.
        s.targets.push_back(&RebuildTarget(*rect));
    }
    s.marked.clear();
    // Outer subtrees first: a rect an earlier rebuild already laid out in this pass is skipped.
    std::stable_sort(s.targets.begin(), s.targets.end(), [](const RectTransform* a, const RectTransform* b) {
        return Depth(a->gameObject()) < Depth(b->gameObject());
    });
    // A new number makes the stamps of earlier passes out of date without visiting the rects.
    ++s.pass;
    for (RectTransform* target : s.targets) {
        if (B::laidOutInPass(*target) == s.pass) continue;
        s.rebuilding = target;
        Rebuild(*target, s.pass);
        s.rebuilding = nullptr;
    }
    s.targets.clear();
}

void DeliverResized() {
    State& s = S();
    s.delivering.clear();
    s.delivering.swap(s.resized);
    for (const auto& each : s.delivering) {
        if (RectTransform* rect = each.Get()) {
            // Lets a later pass queue this rect again.
            B::resizeQueued(*rect) = false;
            B::NotifyResized(*rect);
        }
    }
    s.delivering.clear();
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    State& s = S();
    ++s.counters.marks;
    if (B::pending(rect)) return;
    // A mark matters only if a parent group places the rect or the rect controls layout itself;
    // others are dropped.
    if (!IsValidGroup(rect.parentRect()) && !IsValidController(&rect)) return;
    // The running rebuild lays this rect out anyway, so queueing it would only cost another round.
    if (CoveredByRebuild(rect)) return;
    B::pending(rect) = true;
    s.pending.emplace_back(rect);
}

// Lays out from this very rect, without climbing to its parent groups, and leaves the pending
// marks queued.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    State& s = S();
    const bool wasInPass = s.inPass;
    // Saved and put back, because this can be called from inside another rebuild, which then goes
    // on with its own root.
    RectTransform* const outer = s.rebuilding;
    s.inPass = true;
    s.rebuilding = &rect;
    Rebuild(rect, ++s.pass);
    s.rebuilding = outer;
    s.inPass = wasInPass;
    // Inside a pass the resizes stay queued for the outer pass to announce.
    if (!wasInPass) DeliverResized();
}

// Marks still queued after the last round wait for the next call.
void LayoutRebuilder::RebuildPending() {
    State& s = S();
    if (s.inPass) return;
    // Size-changed listeners may mark more; a few rounds settle them, and layouts that keep marking
    // each other stop there.
    for (int round = 0; round < 4 && (!s.pending.empty() || !s.resized.empty()); ++round) {
        s.inPass = true;
        RebuildMarked();
        // Reset before delivery, so that resizes made by the listeners are not queued as part of
        // the pass.
        s.inPass = false;
        DeliverResized();
    }
}

std::size_t LayoutRebuilder::pendingCount() {
    return S().pending.size();
}

bool LayoutRebuilder::inLayoutPass() {
    return S().inPass;
}

const LayoutRebuilder::Counters& LayoutRebuilder::counters() {
    return S().counters;
}

// False means nothing was queued because no pass is running. During a pass, a rect resized in
// width and then in height is queued once and so gets one notification.
bool LayoutRebuilder::QueueResized(RectTransform& rect) {
    State& s = S();
    if (!s.inPass) return false;
    if (!B::resizeQueued(rect)) {
        B::resizeQueued(rect) = true;
        s.resized.emplace_back(rect);
    }
    return true;
}

} // namespace engine
