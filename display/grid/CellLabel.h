// What a typed cell shows its value with until the timing display components take over: one text in
// the colours of the value's state look, filling the cell, and an optional colour bar at its left edge
// (the team colour of a driver cell, the compound of a tyre cell).
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "display/grid/GridLooks.h"
#include "engine/core/Ref.h"
#include "engine/text/TextSettings.h"

#include <string>
#include <string_view>

namespace Korvane::Display {

class CellLabel {
public:
    // Builds the text (and the bar) under the cell's object.
    void Build(engine::GameObject& cell, engine::TextAnchor alignment, std::string_view fontRole, bool bar);

    void Show(std::string_view text, const engine::Color& colour);
    void ShowBar(const engine::Color& colour);
    const std::string& Text() const;
    engine::Text* Label() const { return text_.Get(); }

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> bar_;
};

} // namespace Korvane::Display
