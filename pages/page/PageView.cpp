/*
 * Turns page navigation into messages and requests on the dispatcher, and puts loaded textures on
 * the page's two images. Going back takes two steps: the view sends GoBackMessage, and the
 * controller answers it with the shut-down message. The close command skips the controller, as the
 * view sends the same shut-down message itself. Home and next become requests for the first and
 * the next page.
 */
#include "pages/page/PageView.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Framework.h"
#include "framework/commands/ICommandExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/utils/StringExtensions.h"
#include "shell/common/NavigationRequests.h"

namespace Korvane {

using Messaging::SendUsing;
using Quillory::Common::Extensions::StringExtensions;

void PageView::GoBack() {
    SendUsing(GoBackMessage::InstanceOf(), Dispatcher);
}

void PageView::HandleApplicationClose(const ApplicationCloseCommandMessage&) {
    SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

void PageView::HandleOnOverlayChanged(const std::shared_ptr<engine::Texture>& texture) {
    UpdateImage("UpdateOverlayImage", OverlayImage.Get(), texture);
}

void PageView::HandleOnBackgroundChanged(const std::shared_ptr<engine::Texture>& texture) {
    UpdateImage("UpdateBackgroundImage", BackgroundImage.Get(), texture);
}

// Shared by the overlay and the background; operation is only the label written to the log. The
// call is logged before the checks, so a change that arrives without a texture still leaves a
// trace.
void PageView::UpdateImage(const char* operation, engine::Image* image, const std::shared_ptr<engine::Texture>& texture) {
    engine::Log::Info("[{0}] {1}() {2}", ToString(), operation, texture ? "texture" : "none");
    // Without a texture the image keeps the sprite it already shows; it is not cleared.
    if (image && texture) image->SetSprite(engine::Sprite::Create(texture));
}

void PageViewController::HandleGoHomeMessage(const GoHomeMessage&) {
    engine::Log::Info(StringExtensions::Tint(engine::Format("[{0}] HandleGoHomeMessage()", ToString()), "yellow"));
    SendUsing(GoToFirstPageCommandRequest::InstanceOf(), Dispatcher);
}

void PageViewController::HandleGoBackMessage(const GoBackMessage&) {
    engine::Log::Info(StringExtensions::Tint(engine::Format("[{0}] HandleGoBackMessage()", ToString()), "yellow"));
    SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

void PageViewController::HandleGoNextMessage(const GoNextMessage&) {
    engine::Log::Info(StringExtensions::Tint(engine::Format("[{0}] HandleGoNextMessage()", ToString()), "yellow"));
    SendUsing(GoToNextPageCommandRequest::InstanceOf(), Dispatcher);
}

void SessionPageController::UpdateNotificationDataModelFault(const std::string&) {
    engine::Log::Error("[{0}] UpdateNotificationDataModelFault", ToString());
}

} // namespace Korvane
