/*
 * Labels a stint column with a localised format filled with its place among its siblings, counted
 * from 1, so sibling index 0 gives 1. Awake finds or creates the label, and each commit writes its
 * text again.
 */
#include "pages/tyrehistory/StintHeader.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/builder/Built.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void StintHeader::Awake() {
    label_ = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!label_) label_ = &Built(gameObject()).Child("Label", Anchor::Fill, 0, {.left = 4}).Label("", "header");
    UILocalisedComponent::Awake();
}

void StintHeader::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    auto* label = label_.Get();
    if (!label) return;
    // A translation that cannot be formatted is logged and the label keeps its former text.
    try {
        label->SetText(engine::Format(Localise(Key), gameObject().GetSiblingIndex() + 1));
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
    }
}

} // namespace Korvane
