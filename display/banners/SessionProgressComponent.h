// Where the session stands: one progress line for the session model's progress object, made anew
// when the model replaces the object (race, qualifying and practice progress; any other kind gets no
// line).
#pragma once

#include "display/banners/SessionProgressItemRenderer.h"
#include "model/SessionModel.h"

#include <functional>

namespace Korvane::Display {

class SessionProgressComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(SessionModel))

public:
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    // Sets up a new line (looks, race states) before it shows its first value.
    std::function<void(RaceStateEnabledSessionProgressItemRenderer&)> ConfigureLine;

    RaceStateEnabledSessionProgressItemRenderer* Line() const { return line_.Get(); }
    void UpdateUI();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    engine::Ref<RaceStateEnabledSessionProgressItemRenderer> line_;
    engine::ListenerToken token_;
};

} // namespace Korvane::Display
