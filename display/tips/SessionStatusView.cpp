/*
 * Hands a text on to the session label; without a label the text is dropped.
 */
#include "display/tips/SessionStatusView.h"

#include "engine/canvas/Text.h"

namespace Korvane::Display {

void SessionStatusView::SetText(const std::string& text) {
    if (auto* label = sessionTypeLabel.Get()) label->SetText(text);
}

} // namespace Korvane::Display
