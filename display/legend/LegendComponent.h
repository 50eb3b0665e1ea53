// The legend under a grid's rows: a "learn more" line that expands into the body explaining the
// grid's columns and states, and collapses it again (the body is made on expanding and destroyed on
// collapsing, so a collapsed legend costs one line).
#pragma once

#include "display/legend/LegendBody.h"
#include "views/common/SessionPageViewModel.h"

namespace Korvane::Display {

class LegendComponent : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent, VELLOCH_OPTIONAL(SessionPageViewModel))

public:
    static constexpr float CtaHeight = 40;

    engine::Event<bool> OnIsExpandedChanged;
    int BodyColumns = 1;

    LegendComponent() { resourceBundle_ = "Legend"; }

    // The grid it explains and the catalogue of explanations; the line is made at the next commit.
    void Configure(DataGridConfigurationPtr grid, std::shared_ptr<const LegendAssets> assets);
    bool IsExpanded() const { return isExpanded_; }
    LegendComponent& SetIsExpanded(bool value);
    void ToggleIsExpanded() { SetIsExpanded(!isExpanded_); }
    LegendBody* Body() const { return body_.Get(); }
    // A tap on the "learn more" line: the analytics record of the page, then expand or collapse.
    void HandleCtaClicked();

    // The page the analytics record names.
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

protected:
    void CommitProperties() override;

private:
    void BuildCta();

    DataGridConfigurationPtr grid_;
    std::shared_ptr<const LegendAssets> assets_;
    bool isExpanded_ = false;
    engine::Ref<engine::Text> ctaLabel_;
    engine::Ref<engine::GameObject> cta_;
    engine::Ref<LegendBody> body_;
};

} // namespace Korvane::Display
