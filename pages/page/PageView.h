// The root view of every page and its controller. Back on a page, and the header's close command,
// both end in the module's shut-down; home and next go to the first and the next page.
#pragma once

#include "engine/canvas/Image.h"
#include "framework/Framework.h"
#include "framework/components/AbstractView.h"
#include "framework/mvc/Controller.h"
#include "pages/page/PageMessages.h"
#include "shell/common/ApplicationCloseMessages.h"

#include <memory>

namespace engine {
class Texture;
}

namespace Korvane {

class PageView : public Quillory::Common::View::AbstractView {
    VELLOCH_CONFIGURE(Quillory::Common::View::AbstractView, VELLOCH_HANDLERS(HandleApplicationClose))

public:
    engine::Ref<engine::Image> OverlayImage;
    engine::Ref<engine::Image> BackgroundImage;

    void GoBack() override;
    void HandleApplicationClose(const ApplicationCloseCommandMessage& message);
    void HandleOnOverlayChanged(const std::shared_ptr<engine::Texture>& texture);
    void HandleOnBackgroundChanged(const std::shared_ptr<engine::Texture>& texture);

private:
    void UpdateImage(const char* operation, engine::Image* image, const std::shared_ptr<engine::Texture>& texture);
};

class PageViewController : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller,
                      VELLOCH_HANDLERS(HandleGoHomeMessage, HandleGoBackMessage, HandleGoNextMessage))

public:
    void HandleGoHomeMessage(const GoHomeMessage&);
    void HandleGoBackMessage(const GoBackMessage&);
    void HandleGoNextMessage(const GoNextMessage&);
};

class SessionPageController : public PageViewController {
public:
    void UpdateNotificationDataModelFault(const std::string& response);
};

} // namespace Korvane
