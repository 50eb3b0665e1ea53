// Turns each analytics record into an event with the common parameters (component, platform,
// viewport, circuit, meeting, live or replay, session type) and hands it to the host bridge.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "model/SessionModel.h"
#include "shell/analytics/AnalyticsLog.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/localisation/LocalisationController.h"

#include <map>
#include <memory>
#include <string>

namespace Korvane {

class AnalyticsController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_OPTIONAL(SessionModel, ViewportConfigModel, LocalisationController),
                      VELLOCH_HANDLERS(HandleLogAnalyticsMessage))

public:
    // The event of a record with the common parameters; throws std::out_of_range for a page text the
    // strict lookup does not know.
    std::shared_ptr<AnalyticsLogDTO> Translate(const AnalyticsLog& log);

    // The texts of page types and pages; the lenient forms add an unknown member by its name.
    static std::string PageTypeText(AnalyticsPageType type);
    static std::string PageText(AnalyticsPage page);
    static std::string GetPageType(AnalyticsPageType type);
    static std::string GetPageName(AnalyticsPage page);

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> LocalisationController;

private:
    void HandleLogAnalyticsMessage(const std::shared_ptr<LogAnalyticsMessage>& message);
    void AddCommonParameters(AnalyticsLogDTO& dto) const;
};

} // namespace Korvane
