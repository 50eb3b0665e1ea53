/*
 * Shows a one-line button under a grid and creates or destroys the legend body as it is toggled.
 * Setters and taps only change state and invalidate; CommitProperties brings the objects into line
 * with isExpanded_, so the button, the body and the preferred height change in one place.
 */
#include "display/legend/LegendComponent.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/Framework.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// The grid and the catalogue are only stored here; they are read when a commit creates a body.
void LegendComponent::Configure(DataGridConfigurationPtr grid, std::shared_ptr<const LegendAssets> assets) {
    grid_ = std::move(grid);
    assets_ = std::move(assets);
    Invalidate();
}

LegendComponent& LegendComponent::SetIsExpanded(bool value) {
    if (!Change(isExpanded_, value, OnIsExpandedChanged)) return *this;
    Invalidate();
    return *this;
}

// The record is sent before the toggle, for collapsing as well as expanding, and names None for
// page and type when there is no view model.
void LegendComponent::HandleCtaClicked() {
    const auto pageType = SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPageType() : AnalyticsPageType::None;
    const auto page = SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPage() : AnalyticsPage::None;
    Messaging::SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(LearnMoreAboutDataLog::InstanceWith(
                             AnalyticsAction::LearnMoreAboutData, pageType, page)),
                         Dispatcher);
    ToggleIsExpanded();
}

void LegendComponent::BuildCta() {
    Built legend(gameObject());
    legend.Column();
    Built cta = legend.Cell("LegendCTA", 0, CtaHeight);
    cta.Button("", [this] { HandleCtaClicked(); }, "surface");
    ctaLabel_ = cta.object().GetComponentInChildren<engine::Text>();
    cta_ = &cta.object();
}

void LegendComponent::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (!cta_) BuildCta();
    if (auto* label = ctaLabel_.Get()) label->SetText(Localise(isExpanded_ ? "Legend.Collapse" : "Legend.LearnMore"));
    auto* body = body_.Get();
    // Clearing body_ at once keeps the destroyed body out of the height below and lets the next
    // expansion create a new one.
    if (!isExpanded_ && body) {
        engine::Object::Destroy(body->gameObject());
        body_ = {};
    }
    if (isExpanded_ && !body) {
        Built part = Built(gameObject()).Cell("LegendBody");
        auto& created = part.Add<LegendBody>();
        // Columns must be set before Build, which reads it to arrange the general states; the size
        // follows Build because the height is known only then.
        created.Columns = BodyColumns;
        created.LocalisationController = LocalisationController;
        created.Build(grid_.get(), assets_);
        part.Size(0, created.BodyHeight());
        body_ = &created;
    }
    SetPreferredHeight(CtaHeight + (body_ ? body_->BodyHeight() : 0));
}

} // namespace Korvane::Display
