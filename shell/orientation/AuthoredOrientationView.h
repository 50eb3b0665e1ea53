// A page whose content is an authored canvas per orientation (catalogue view assets made into
// prototypes): the canvas of the page's shape is shown, every authored label shows its key's text, and
// the page finds the parts it writes by their node names each time the canvas is made anew.
#pragma once

#include "engine/core/Ref.h"
#include "ui/authoring/AuthoredLabels.h"
#include "shell/orientation/DynamicOrientationSwitcher.h"
#include "ui/component/UILocalisedComponent.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Korvane {

class AuthoredOrientationView : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    // Registers the two prototypes of a page: "{page}.Portrait" and "{page}.Landscape", each built from
    // the catalogue's "view/{lower-case page}.portrait" or ".landscape".
    static void RegisterCanvases(const std::string& page);

    DynamicOrientationSwitcher* Switcher() const { return switcher_.Get(); }

protected:
    explicit AuthoredOrientationView(std::string page)
        : page_(std::move(page)) {}

    void Awake() override;
    void CommitProperties() override;

    // The new canvas's parts: find them with Node, TextOf and ButtonOf.
    virtual void CollectParts() = 0;
    engine::GameObject* Node(std::string_view name) const;
    engine::Text* TextOf(std::string_view name) const;
    engine::Button* ButtonOf(std::string_view name) const;

private:
    void HandleInstanceChanged(DynamicOrientationCanvas* canvas);

    std::string page_;
    engine::Ref<DynamicOrientationSwitcher> switcher_;
    engine::Ref<engine::GameObject> canvas_;
    Quillory::Sprigo::UI::Authoring::AuthoredLabels labels_;
};

} // namespace Korvane
