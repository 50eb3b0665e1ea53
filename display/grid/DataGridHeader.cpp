/*
 * Gives the header strip the theme's surface background, then lets the base row renderer wake.
 */
#include "display/grid/DataGridHeader.h"

#include "ui/builder/Built.h"

namespace Korvane::Display {

void DataGridHeader::Awake() {
    Quillory::Sprigo::UI::Builder::Built(gameObject()).Background("surface");
    ColumnRowRenderer::Awake();
}

} // namespace Korvane::Display
