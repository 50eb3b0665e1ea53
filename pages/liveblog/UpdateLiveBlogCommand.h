// Stores a new live-blog address in the page's live-blog model.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "framework/commands/GenericCommand.h"
#include "pages/liveblog/LiveBlogViewModel.h"

#include <optional>
#include <string>

namespace Korvane {

// Carries a live-blog address from its sender to the model. The request holds the address, and the
// command passes it to SetLiveBlogUrl, which loads it into the registered component and notifies
// listeners if it is new.
class UpdateLiveBlogCommandRequest : public Commands::RequestOf<UpdateLiveBlogCommandRequest> {
public:
    auto SetContentUrl(std::optional<std::string> value) { return Set(ContentUrl, std::move(value)); }
    std::optional<std::string> ContentUrl;
};

// Fails without an address or a model.
class UpdateLiveBlogCommand : public Commands::Generic::Command<UpdateLiveBlogCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<UpdateLiveBlogCommandRequest>, VELLOCH_OPTIONAL(ViewModel))

public:
    void Execute(const std::shared_ptr<UpdateLiveBlogCommandRequest>& request) override {
        // Only an absent address fails; an empty one is present and is stored.
        if (!request->ContentUrl || !ViewModel) return Failure();
        ViewModel->SetLiveBlogUrl(request->ContentUrl);
        // Reported after the model has been updated, and also when the address was the same as
        // before.
        Result();
    }

    std::shared_ptr<LiveBlogViewModel> ViewModel;
};

} // namespace Korvane
