/*
 * Drives the masthead and the navigation strip from one flag. Changing the flag only invalidates;
 * the commit passes it on to the parts found among the children.
 */
#include "pages/footer/header/HeaderComponent.h"

#include "engine/core/GameObject.h"

namespace Korvane::Header {

void HeaderComponent::CollectComponents() {
    HeaderPart::CollectComponents();
    masthead_ = gameObject().GetComponentInChildren<MastheadComponent>(true);
    nav_ = gameObject().GetComponentInChildren<NavComponent>(true);
}

void HeaderComponent::SetShowHeader(bool value) {
    if (!Change(_showHeader, value)) return;
    Invalidate();
}

void HeaderComponent::ToggleHeader() {
    _showHeader = !_showHeader;
    Invalidate();
}

void HeaderComponent::CommitProperties() {
    HeaderPart::CommitProperties();
    if (auto* masthead = masthead_.Get()) masthead->SetIsVisible(_showHeader);
    // The header prototype adds no strip of its own, so this reference can be empty.
    if (auto* nav = nav_.Get()) nav->SetIsVisible(_showHeader);
}

} // namespace Korvane::Header
