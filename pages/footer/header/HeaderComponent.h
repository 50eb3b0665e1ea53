// The session page's header: a masthead and a navigation strip that show while ShowHeader is on.
// Its parts stay enabled when hidden: their hide effects take them off the screen.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Header {

// A header part that keeps its object enabled when hidden.
class HeaderPart : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)
protected:
    void HideFinished() override { IsHiding = false; }
};

class MastheadComponent : public HeaderPart {
    VELLOCH_CONFIGURE(HeaderPart)
};

class NavComponent : public HeaderPart {
    VELLOCH_CONFIGURE(HeaderPart)
};

class HeaderComponent : public HeaderPart {
    VELLOCH_CONFIGURE(HeaderPart)

public:
    bool ShowHeader() const { return _showHeader; }
    void SetShowHeader(bool value);
    void ToggleHeader();
    MastheadComponent* Masthead() const { return masthead_.Get(); }
    NavComponent* Nav() const { return nav_.Get(); }

    bool _showHeader = true;

protected:
    void CollectComponents() override;
    void CommitProperties() override;

private:
    engine::Ref<MastheadComponent> masthead_;
    engine::Ref<NavComponent> nav_;
};

} // namespace Korvane::Header
