/*
 * Assembles the parts of a flashing cell on a given object and wires them to a FlashableComponent.
 * The text children are made first, then the component is added and given its references, so a
 * caller gets it back ready to flash. The general form always has a label and adds an overlay on
 * request; the indicator form has an overlay only and leaves Label unset.
 */
#include "display/components/FlashableBuilder.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"
#include "ui/flashable/OverlayText.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

FlashableComponent& BuildFlashable(engine::GameObject& object, std::string_view fontRole, engine::TextAnchor alignment,
                                   bool withOverlay, float padding) {
    Built built(object);
    built.Background("#00000000");
    // A negative padding asks for the theme's cell padding, while 0 is taken literally: -1 reads
    // "cell.padding", 0 gives no inset.
    if (padding < 0) padding = built.theme().Size("cell.padding");
    auto& label = built.Child("Label", Anchor::Fill, 0, {.left = padding, .right = padding}).Label("", fontRole, alignment);
    // Stays empty unless an overlay is requested, and is handed to the component either way.
    engine::Ref<Common::UI::Components::Animations::OverlayText> overlay;
    if (withOverlay) {
        Built child = built.Child("Overlay", Anchor::Fill, 0, {.left = padding, .right = padding});
        child.Label("", "footnote", engine::TextAnchor::MiddleCenter);
        overlay = &child.Add<Common::UI::Components::Animations::OverlayText>();
    }
    auto& flashable = built.Add<FlashableComponent>();
    flashable.Background = object.GetComponent<engine::Image>();
    flashable.Label = &label;
    flashable.Overlay = overlay;
    return flashable;
}

FlashableComponent& BuildIndicatorFlashable(engine::GameObject& object, std::string_view fontRole) {
    Built cell(object);
    cell.Background("#00000000");
    Built overlay = cell.Child("Overlay", Anchor::Fill);
    // The label sits on the same child as the OverlayText added next, not on a child of its own.
    overlay.Label("", fontRole, engine::TextAnchor::MiddleCenter);
    auto& text = overlay.Add<Common::UI::Components::Animations::OverlayText>();
    text.SetResourceBundle("Components");
    auto& flashable = cell.Add<FlashableComponent>();
    flashable.Background = object.GetComponent<engine::Image>();
    flashable.Overlay = &text;
    return flashable;
}

} // namespace Korvane::Display
