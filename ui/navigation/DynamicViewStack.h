// A view stack whose selectable items are prototypes (views or configurations): only the selected one
// exists as a live view, made by the factory under the stack and destroyed when another is selected.
// The switch is a crossfade: the live view hides and is destroyed, then the new one is made and shown.
// A new selection stops a running crossfade first, so there is never more than one live view.
#pragma once

#include "engine/core/Routine.h"
#include "ui/navigation/ViewStack.h"

#include <functional>

namespace Quillory::Sprigo::UI::Component::Navigation {

// The footer a navigator configuration shows or hides; the page's footer view implements it.
class IFooterComponent {
public:
    virtual ~IFooterComponent() = default;
    virtual void SetFooterVisible(bool visible) = 0;
};

class DynamicViewStack : public ViewStack {
    VELLOCH_CONFIGURE(ViewStack)

public:
    using NavigatorContentFactoryDelegate =
        std::function<NavigatorContentRef(const NavigatorContentRef& prototype, engine::GameObject& parent)>;

    DynamicViewStack();

    NavigatorContentFactoryDelegate NavigatorContentFactory;
    NavigatorContentList ViewPrototypes;

    NavigatorContentList Views() const override { return ViewPrototypes; }
    NavigatorContentList GetViews() const override { return ViewPrototypes; }
    // The selected prototype, not its live view.
    NavigatorContentRef GetSelectedItem() const override;
    void SetSelectedItem(NavigatorContentRef prototype) override;
    NavigatorContentRef GetViewByLabel(const std::string& label) override;
    // The live view made from the selected prototype, when there is one.
    INavigatorContent* LiveView() const { return _selectedItem.Get(); }
    bool IsCrossfading() const { return crossfadeRoutine.IsRunning(); }

    // A copy of a prototype view's tree under parent, when the prototype names a registered prototype;
    // none otherwise.
    NavigatorContentRef DefaultNavigatorContentFactory(const NavigatorContentRef& prototype,
                                                       engine::GameObject& parent);
    void ShowFooter(const NavigatorContentRef& prototype);

protected:
    void UpdateChildren() override;
    engine::Routine Crossfade(NavigatorContentRef prototype);
    engine::Routine FadeOut();
    engine::Routine FadeIn();
    // Makes the live view of the prototype; none when the factory fails (logged).
    void MakeLiveView(const NavigatorContentRef& prototype);
    // Stops the running crossfade (or reload) and starts the routine in its place.
    void RestartCrossfade(engine::Routine routine);
    void LogViewDeletedAlready() const;

    NavigatorContentRef _selectedItemPrototype;
    NavigatorContentRef _selectedItem;
    engine::RoutineHandle crossfadeRoutine;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
