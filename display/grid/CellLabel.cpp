/*
 * Builds a cell's text and optional colour bar, then updates them in place. Build must come first:
 * until then Show and ShowBar do nothing and Text() is empty.
 */
#include "display/grid/CellLabel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void CellLabel::Build(engine::GameObject& cell, engine::TextAnchor alignment, std::string_view fontRole, bool bar) {
    Built root(cell);
    const float padding = root.theme().Size("cell.padding");
    if (bar) {
        Built strip = root.Child("Bar", Anchor::LeftColumn, root.theme().Size("column.teamBar"));
        strip.Background("surface");
        bar_ = engine::Ref<engine::Image>(strip.object().GetComponent<engine::Image>());
    }
    // With a padding of 8 and a bar of 4 the text starts at 12, without a bar at 4.
    const float left = bar ? padding + root.theme().Size("column.teamBar") : padding / 2;
    Built value = root.Child("Value", Anchor::Fill, 0, {.left = left, .right = padding / 2});
    text_ = engine::Ref<engine::Text>(&value.Label("", fontRole, alignment));
}

void CellLabel::Show(std::string_view text, const engine::Color& colour) {
    auto* label = text_.Get();
    if (!label) return;
    // Text and colour are compared separately, so an unchanged value does not touch the label.
    if (label->text() != text) label->SetText(std::string(text));
    if (label->color() != colour) label->SetColor(colour);
}

void CellLabel::ShowBar(const engine::Color& colour) {
    if (auto* bar = bar_.Get(); bar && bar->color() != colour) bar->SetColor(colour);
}

const std::string& CellLabel::Text() const {
    // Static because the method returns a reference, which must stay valid when there is no label.
    static const std::string none;
    return text_.Get() ? text_.Get()->text() : none;
}

} // namespace Korvane::Display
