/*
 * Puts a button on the header cell and binds its click whenever listeners are added.
 */
#include "display/grid/ClickableHeaderCell.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

void ClickableHeaderCell::Awake() {
    auto& button = gameObject().AddComponent<engine::Button>();
    button.transition = engine::Selectable::Transition::None;
    HeaderCell::Awake();
    // Done after the base Awake so that an image made there is found too; clicks need a raycast
    // target.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(true);
}

void ClickableHeaderCell::AddListeners() {
    HeaderCell::AddListeners();
    if (auto* button = gameObject().GetComponent<engine::Button>())
        Bind(button->onClick, this, &ClickableHeaderCell::HandleSimpleButtonOnClick);
}

} // namespace Korvane::Display
