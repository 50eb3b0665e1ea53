// The page's heading: the country (or its three-letter code when the name is long), optionally with
// the session's year, and the session's name, both upper-cased.
#pragma once

#include "engine/core/Ref.h"
#include "model/SessionModel.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Text;
}

namespace Korvane::Header {

class HeadingComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(SessionModel))

public:
    engine::Ref<engine::Text> CountryNameLabel;
    engine::Ref<engine::Text> SessionTypeLabel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    bool ShowFullCircuitName = false;
    int MaxCountryNameLengthAllowed = 12;
    bool ShowSessionYear = false;

    // The country text the heading shows before upper-casing.
    std::string CountryText() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void HandleCountryNameChanged(std::string name);
};

} // namespace Korvane::Header
