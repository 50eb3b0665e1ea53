#include "engine/canvas/LayoutRebuilder.h"

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    static PlayerLoop::Hook clear = PlayerLoop::AddShutdownHook([] { pending.clear(); });
    return pending;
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

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* at = object.parent(); at; at = at->parent())
        ++depth;
    return depth;
}

template <class Action> void Calculate(RectTransform& rect, Action&& action) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    for (Component* component : object.components()) {
        if (auto* element = dynamic_cast<ILayoutElement*>(component); element && Usable(component))
            elements.push_back(element);
    }
    // Without elements or a group here, the subtree holds only roots of their own.
    if (elements.empty() && !HasEnabled<ILayoutGroup>(object)) return;
    for (GameObject* child : object.children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) Calculate(*childRect, action);
    }
    for (ILayoutElement* element : elements)
        action(*element);
}

template <class Action> void Control(RectTransform& rect, Action&& action) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    std::vector<ILayoutController*> self, others;
    for (Component* component : object.components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component);
        if (!controller || !Usable(component)) continue;
        (dynamic_cast<ILayoutSelfController*>(controller) ? self : others).push_back(controller);
    }
    if (self.empty() && others.empty()) return;
    for (ILayoutController* controller : self)
        action(*controller);
    for (ILayoutController* controller : others)
        action(*controller);
    for (GameObject* child : object.children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) Control(*childRect, action);
    }
}

void Rebuild(RectTransform& root) {
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (true) {
        RectTransform* parent = root->parentRect();
        if (!IsValidGroup(parent)) break;
        root = parent;
    }
    if (root == &rect && !IsValidController(root)) return;
    auto& pending = Pending();
    for (const auto& each : pending) {
        if (each.Get() == root) return;
    }
    pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Rebuild(rect);
}

void LayoutRebuilder::RebuildPending() {
    auto& pending = Pending();
    // A rebuild may mark more (a size change reaching a group); a few rounds settle them, and a loop
    // of layouts that keep marking each other stops there.
    for (int round = 0; round < 4 && !pending.empty(); ++round) {
        std::vector<Ref<RectTransform>> roots;
        roots.swap(pending);
        std::erase_if(roots, [](const Ref<RectTransform>& each) { return !each; });
        std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
            return Depth(a->gameObject()) < Depth(b->gameObject());
        });
        for (auto& root : roots) {
            if (root) Rebuild(*root.Get());
        }
    }
}

std::size_t LayoutRebuilder::pendingCount() {
    return Pending().size();
}

} // namespace engine
