// The loading page's session label ("LIVE", "REPLAY" and the session's type), as the page gives it.
#pragma once

#include "ui/component/UIComponent.h"

namespace engine {
class Text;
}

namespace Korvane::Display {

class SessionStatusView : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> sessionTypeLabel;
    void SetText(const std::string& text);
};

class SessionStatusLive : public SessionStatusView {};
class SessionStatusReplay : public SessionStatusView {};

} // namespace Korvane::Display
