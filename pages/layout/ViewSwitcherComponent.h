// Keeps exactly one layout of the chosen viewport, session and orientation configurations: when a
// pick changes it destroys the layout at once and builds the new one; unchanged picks rebuild nothing.
#pragma once

#include "model/SessionModel.h"
#include "pages/layout/OrientationView.h"
#include "shell/screen/SafeArea.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "shell/viewport/ViewportModel.h"

namespace Korvane {

class ViewSwitcherComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(ViewportModel, ViewportConfigModel, SessionModel),
                      VELLOCH_HANDLERS(HandleSafeArea))

public:
    std::shared_ptr<Korvane::ViewportModel> ViewportModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    OrientationView* Current() const { return current_.Get(); }
    // Layouts built so far.
    int Builds() const { return builds_; }

    void HandleSafeArea(const SetSafeAreaMessage&) { Invalidate(); }

protected:
    void AddListeners() override;
    void CommitProperties() override;

private:
    engine::Ref<OrientationView> current_;
    std::shared_ptr<ViewportConfig> viewport_;
    std::shared_ptr<SessionConfig> session_;
    std::shared_ptr<OrientationConfig> orientation_;
    int builds_ = 0;
};

} // namespace Korvane
