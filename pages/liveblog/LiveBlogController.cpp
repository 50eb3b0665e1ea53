/*
 * Links the feed, the live-blog model and the page's web view component. A snapshot's address is
 * not written to the model here but sent as an UpdateLiveBlogCommandRequest, while a started
 * component is stored in the model directly. Placement calls are passed to that component and do
 * nothing while there is none.
 */
#include "pages/liveblog/LiveBlogController.h"

#include "feed/topics/ContentStreamsExtensions.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/liveblog/LiveBlogComponent.h"
#include "pages/liveblog/UpdateLiveBlogCommand.h"

namespace Korvane {

using StreamFeeds::ContentStreams;
using StreamFeeds::ContentStreamsExtensions;

void LiveBlogController::SetViewRect(engine::RectTransform* rect) {
    if (auto* component = ViewModel ? ViewModel->Component() : nullptr) component->SetRect(rect);
}

void LiveBlogController::UpdateViewRect() {
    if (auto* component = ViewModel ? ViewModel->Component() : nullptr) component->UpdateRect();
}

void LiveBlogController::OnCurrentDeltaChanged(const StreamFeeds::CurrentDeltaChangedMessage& message) {
    if (!message.Delta || !ViewModel) return;
    const auto stream = ContentStreamsExtensions::GetStream(message.Delta->ContentStreams.get(),
                                                            ContentStreams::StreamType::Commentary,
                                                            ContentStreamsExtensions::DefaultLanguage);
    // Snapshots repeat the same address, and this comparison keeps them from sending a request
    // each time. A snapshot without a matching stream leaves the known address in place.
    if (!stream || ViewModel->LiveBlogUrl() == stream->Uri) return;
    Messaging::SendUsing(UpdateLiveBlogCommandRequest::InstanceOf()->SetContentUrl(stream->Uri), Dispatcher);
}

void LiveBlogController::OnActiveLiveBlog(const ActiveLiveBlogMessage& message) {
    if (ViewModel) ViewModel->SetLiveBlogComponent(message.Blog);
}

} // namespace Korvane
