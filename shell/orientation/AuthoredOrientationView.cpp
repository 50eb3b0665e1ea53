/*
 * Builds a page from one of two authored canvases and keeps its labels and parts in step with the
 * canvas shown. Awake puts a switcher on the page's own object; each rebuild there calls
 * HandleInstanceChanged, which gathers labels and parts from the new instance and invalidates, so
 * that the next commit writes the localised texts. RegisterCanvases must have run before the
 * switcher first builds, because the switcher knows the canvases only by name.
 */
#include "shell/orientation/AuthoredOrientationView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/authoring/ViewAsset.h"

#include <algorithm>
#include <cctype>

namespace Korvane {

using engine::ScreenOrientation;
using Quillory::Sprigo::UI::Authoring::ViewAsset;

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

void AuthoredOrientationView::RegisterCanvases(const std::string& page) {
    // Both names are registered together, so finding the portrait one is enough to make a repeated
    // call do nothing.
    if (Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Contains(page + ".Portrait")) return;
    ViewAsset::RegisterPrototype(page + ".Portrait", "view/" + Lower(page) + ".portrait");
    ViewAsset::RegisterPrototype(page + ".Landscape", "view/" + Lower(page) + ".landscape");
}

void AuthoredOrientationView::Awake() {
    auto& switcher = gameObject().AddComponent<DynamicOrientationSwitcher>();
    switcher.CanvasPrototypes = {
        {page_ + ".Portrait", {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown}, {}},
        {page_ + ".Landscape", {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}, {}},
    };
    switcher.OnInstanceChanged.AddListener(this, &AuthoredOrientationView::HandleInstanceChanged);
    switcher_ = &switcher;
    UILocalisedComponent::Awake();
}

// An authored label holds its key until the page localises it.
void AuthoredOrientationView::HandleInstanceChanged(DynamicOrientationCanvas* canvas) {
    // Set before CollectParts, because Node searches from canvas_.
    canvas_ = canvas ? &canvas->gameObject() : nullptr;
    labels_.Clear();
    if (canvas) {
        labels_.Collect(canvas->gameObject());
        CollectParts();
    }
    Invalidate();
}

void AuthoredOrientationView::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    labels_.Localise([this](const std::string& key) { return Localise(key); });
}

engine::GameObject* AuthoredOrientationView::Node(std::string_view name) const {
    return canvas_ ? ViewAsset::FindNode(*canvas_, name) : nullptr;
}

engine::Text* AuthoredOrientationView::TextOf(std::string_view name) const {
    engine::GameObject* node = Node(name);
    return node ? node->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Gives nullptr without a canvas, a node of that name or a button in it, so callers must check.
engine::Button* AuthoredOrientationView::ButtonOf(std::string_view name) const {
    engine::GameObject* node = Node(name);
    return node ? node->GetComponentInChildren<engine::Button>(true) : nullptr;
}

} // namespace Korvane
