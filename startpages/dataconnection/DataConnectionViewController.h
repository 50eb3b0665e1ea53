// The data-connection page's controller: writes the feed's progress and errors into the page's model
// and asks for the event's year image when the page begins.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "framework/services/resource/GenericResourceLoaderService.h"
#include "model/SessionModel.h"
#include "shell/common/DataConnectionViewModel.h"
#include "startpages/dataconnection/DataConnectionMessages.h"

#include <any>
#include <memory>

namespace Korvane {

// Needs the view model to show anything; the resource service and the session are optional, and
// without either one no year image is requested.
class DataConnectionViewController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(DataConnectionViewModel),
                      VELLOCH_OPTIONAL(ResourceService, SessionModel),
                      VELLOCH_HANDLERS(HandleProgressDataConnectionMessage, HandleErrorDataConnectionMessage))

public:
    static constexpr const char* ASSET_BUNDLE_APPLICATION = "Application";
    static constexpr const char* ASSET_BUNDLE_ASSET_BUNDLES = "AssetBundles";
    static constexpr const char* ASSET_JOB_PATTERN = "Application.Main.Loading.Assets.Job";

    void Begin() override;
    // Keeps no record of earlier requests, so each call with a session, a service and a non-empty
    // address starts another load.
    void LoadYearImageResource();
    void ShowLoadingPage();
    void ShowErrorPage();

    // The member has the same name as its type, so the declaration spells out the namespace.
    // Inside the class the plain name means the pointer, except before "::", where C++ looks up
    // the type.
    std::shared_ptr<Korvane::DataConnectionViewModel> DataConnectionViewModel;
    std::shared_ptr<Framework::Services::Resource::GenericResourceLoaderService> ResourceService;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

private:
    void OnYearImageLoaded(const std::any&) {}
    void OnYearImageLoadError(const std::any&);
    void HandleProgressDataConnectionMessage(const ProgressDataConnectionMessage& message);
    void HandleErrorDataConnectionMessage(const ErrorDataConnectionMessage& message);
};

} // namespace Korvane
