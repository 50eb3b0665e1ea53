/*
 * Keeps one live view for the selected prototype and swaps it in a routine that runs over several
 * frames. A commit reaches SetSelectedItem through UpdateChildren; it stops the running routine,
 * stores the index and starts Crossfade. That routine fades out and destroys the old view, makes
 * the new one through the factory and fades it in. _selectedItemPrototype says what the live view
 * was made from, _selectedItem is that view, and both change only as the routine gets there.
 */
#include "ui/navigation/DynamicViewStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/content/NavigatorContentPrototype.h"

#include <algorithm>
#include <exception>

namespace Quillory::Sprigo::UI::Component::Navigation {

// Sets a default that an owner can replace by assigning another factory.
DynamicViewStack::DynamicViewStack() {
    NavigatorContentFactory = [this](const NavigatorContentRef& prototype, engine::GameObject& parent) {
        return DefaultNavigatorContentFactory(prototype, parent);
    };
}

// Gives the first component on the copy's root that is navigator content. Null means that the
// prototype is of another kind, that it couldn't be instantiated, that no component fits or that
// an exception was logged.
NavigatorContentRef DynamicViewStack::DefaultNavigatorContentFactory(const NavigatorContentRef& prototype,
                                                                     engine::GameObject& parent) {
    try {
        auto* described = prototype.As<Content::NavigatorContentPrototype>();
        if (!described) return nullptr;
        engine::GameObject* copy = Authoring::PrototypeRegistry::Instantiate(described->Prototype, &parent);
        if (!copy) return nullptr;
        for (engine::Component* component : copy->components())
            if (auto* view = dynamic_cast<INavigatorContent*>(component)) return view;
        return nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] DefaultNavigatorContentFactory() Error={1}", ToString(), e.what());
        return nullptr;
    }
}

NavigatorContentRef DynamicViewStack::GetSelectedItem() const {
    if (!ViewPrototypes || _selectedIndex < 0 || _selectedIndex >= static_cast<int>(ViewPrototypes->size()))
        return nullptr;
    return (*ViewPrototypes)[_selectedIndex];
}

// Returns the first prototype with the label, so a later duplicate is never found. A miss is
// logged with the labels that were searched, joined by commas.
NavigatorContentRef DynamicViewStack::GetViewByLabel(const std::string& label) {
    if (!ViewPrototypes || ViewPrototypes->empty()) return nullptr;
    for (const NavigatorContentRef& prototype : *ViewPrototypes)
        if (prototype && prototype->Label() == label) return prototype;
    std::string labels;
    for (const NavigatorContentRef& prototype : *ViewPrototypes) {
        if (!labels.empty()) labels += ",";
        labels += prototype ? prototype->Label() : std::string();
    }
    engine::Log::Warning("Failed to find view " + label + " in " + labels);
    return nullptr;
}

void DynamicViewStack::UpdateChildren() {
    SetSelectedItem(GetSelectedItem());
}

// Compares with the prototype of the live view, not with the index, so repeated commits for a view
// already shown don't restart its crossfade.
void DynamicViewStack::SetSelectedItem(NavigatorContentRef prototype) {
    if (prototype == _selectedItemPrototype) return;
    StopRoutine(crossfadeRoutine);
    // A prototype that isn't in the list gives -1; the second of three gives 1.
    int index = -1;
    if (ViewPrototypes) {
        const auto found = std::find(ViewPrototypes->begin(), ViewPrototypes->end(), prototype);
        if (found != ViewPrototypes->end()) index = static_cast<int>(found - ViewPrototypes->begin());
    }
    SetSelectedIndex(index);
    RestartCrossfade(Crossfade(std::move(prototype)));
}

// The old routine is stopped before its handle is overwritten; otherwise it would run on with
// nothing left to stop it by, and two routines would make views.
void DynamicViewStack::RestartCrossfade(engine::Routine routine) {
    StopRoutine(crossfadeRoutine);
    crossfadeRoutine = StartRoutine(std::move(routine));
}

// The prototype is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait. Listeners hear of the selection only once the view
// has faded in, and get null when the factory made none.
engine::Routine DynamicViewStack::Crossfade(NavigatorContentRef prototype) {
    co_await FadeOut();
    _selectedItemPrototype = prototype;
    MakeLiveView(prototype);
    ShowFooter(prototype);
    co_await FadeIn();
    OnSelectedItemChanged.Invoke(_selectedItem.Get());
    Invalidate();
}

void DynamicViewStack::MakeLiveView(const NavigatorContentRef& prototype) {
    // A reload before anything was selected has no prototype to make a view of.
    _selectedItem = prototype && NavigatorContentFactory ? NavigatorContentFactory(prototype, gameObject()) : nullptr;
}

// _selectedItem is cleared only after the view is destroyed. A fade stopped halfway therefore
// leaves it set, and the next routine's FadeOut picks up the same view and removes it.
engine::Routine DynamicViewStack::FadeOut() {
    engine::Ref<UIComponent> view = _selectedItem.As<UIComponent>();
    if (view) {
        view->Hide();
        // The view can be deleted from elsewhere during the effects; the null check ends the wait
        // then, which would otherwise never finish or use a dead object.
        co_await engine::WaitUntil([view] { return !view || view->GetHasAllHideEffectsFinished(); });
        if (UIComponent* live = view.Get()) {
            engine::Object::DestroyImmediate(live->gameObject());
        } else {
            LogViewDeletedAlready();
        }
    }
    _selectedItem = nullptr;
    co_await engine::NextFrame{};
}

engine::Routine DynamicViewStack::FadeIn() {
    engine::Ref<UIComponent> view = _selectedItem.As<UIComponent>();
    if (view) {
        view->Show();
        co_await engine::WaitUntil([view] { return !view || view->GetHasAllShowEffectsFinished(); });
    }
    co_await engine::NextFrame{};
}

void DynamicViewStack::LogViewDeletedAlready() const {
    engine::Log::Info("[{0}] The view's object was deleted already", ToString());
}

// No stated visibility leaves the footer as it is, which differs from false. The footer is
// searched for under the stack, so Crossfade calls this after making the live view, which may
// contain it.
void DynamicViewStack::ShowFooter(const NavigatorContentRef& prototype) {
    const std::optional<bool> showFooter = prototype ? prototype->FooterVisibility() : std::nullopt;
    if (!showFooter) return;
    if (auto* footer = gameObject().GetComponentInChildren<IFooterComponent>())
        footer->SetFooterVisible(*showFooter);
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
