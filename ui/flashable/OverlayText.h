// A label whose text is a localisation key of its bundle, written at the commit after a key or locale
// change: the overlay of a flashing value (a state's text, such as "PIT", in place of the value).
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UILocalisedComponent.h"

#include <string>

namespace engine {
class Text;
}

namespace Korvane::Common::UI::Components::Animations {

class OverlayText : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    const std::string& ResourceKey() const { return resourceKey_; }
    void SetResourceKey(std::string value);
    engine::Text* Label() const { return label_.Get(); }

protected:
    void CollectComponents() override;
    void CommitProperties() override;

private:
    std::string resourceKey_;
    engine::Ref<engine::Text> label_;
};

} // namespace Korvane::Common::UI::Components::Animations
