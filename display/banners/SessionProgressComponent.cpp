/*
 * Keeps one child line matched to the session model's progress object. A change event only
 * invalidates, and the next validation runs UpdateUI, which rebuilds the line when the model holds
 * a different object. Changes inside the same object are left to the line, which listens to that
 * object itself.
 */
#include "display/banners/SessionProgressComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

bool HasLine(const SessionProgressVO* progress) {
    // Null progress matches none of the kinds, because dynamic_cast on a null pointer gives null.
    return dynamic_cast<const RaceSessionProgressVO*>(progress) || dynamic_cast<const QualifyingSessionProgressVO*>(progress) ||
           dynamic_cast<const PracticeSessionProgressVO*>(progress);
}

} // namespace

void SessionProgressComponent::AddListeners() {
    UIComponent::AddListeners();
    if (SessionModel)
        token_ = SessionModel->OnSessionProgressChanged.AddListener([this](const std::shared_ptr<SessionProgressVO>&) { Invalidate(); });
}

void SessionProgressComponent::RemoveListeners() {
    if (SessionModel) SessionModel->OnSessionProgressChanged.RemoveListener(token_);
    UIComponent::RemoveListeners();
}

void SessionProgressComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

void SessionProgressComponent::UpdateUI() {
    if (!SessionModel) return;
    const auto& progress = SessionModel->Progress();
    auto* line = line_.Get();
    if (line && line->Data() == progress) return;
    if (line) engine::Object::Destroy(line->gameObject());
    // Cleared before the kind is checked, so progress that gets no line leaves no reference to the
    // destroyed one.
    line_ = {};
    if (!HasLine(progress.get())) return;
    Built object = Built(gameObject()).Child("ProgressLine", Anchor::Fill);
    // Configured before it is enabled, so it listens to what it is given.
    object.object().SetActive(false);
    auto& created = object.Add<RaceStateEnabledSessionProgressItemRenderer>();
    created.Build();
    if (ConfigureLine) ConfigureLine(created);
    // The object is still inactive, so SetData stores the progress without attaching listeners
    // yet.
    created.SetData(progress);
    line_ = &created;
    object.object().SetActive(true);
}

} // namespace Korvane::Display
