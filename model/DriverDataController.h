// Turns every new snapshot into timing rows and every selection change into a new selection plus a
// rebuild; forwards clock ticks to the physical row command. Builds nothing itself: it sends the row
// requests the page maps to its commands and stores their answer in the driver data model.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/DriverMessages.h"
#include "playback/clock/CurrentTimeChangedMessage.h"
#include "ui/localisation/LocalisationModel.h"
#include "views/common/SessionPageViewModel.h"

namespace Korvane::Timing {

class DriverDataController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(DriverDataModel),
                      VELLOCH_OPTIONAL(OmbrixModel, LocalisationModel, SessionPageViewModel),
                      VELLOCH_HANDLERS(HandleCurrentDeltaChangedMessage, HandleCurrentTimeChangedMessage,
                                       HandleDriverSelectedMessage, HandleDriversSelectedMessage))

public:
    // Texts cached for the rows follow a change of locale.
    void Begin() override;
    void End() override;

    void UpdateDriverDataModel(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot,
                               const RowListPtr& rows);
    // Asks for the current snapshot again, so the rows are rebuilt (after a selection change).
    void RedispatchData();

    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<StreamFeeds::OmbrixModel> OmbrixModel;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationModel> LocalisationModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

    // Analytics of a selection: the driver labels joined with " vs ", one label against
    // "Driver Select"; nothing for an empty selection.
    void LogDriverSelection(const CellHolderPtr& holder);
    void LogDriverSelection(const RowList& list);
    void LogDriverSelection(const std::string& name);

private:
    void HandleCurrentDeltaChangedMessage(const StreamFeeds::CurrentDeltaChangedMessage& message);
    void HandleCurrentTimeChangedMessage(const CurrentTimeChangedMessage& message);
    void HandleDriverSelectedMessage(const DriverSelectedMessage& message);
    void HandleDriversSelectedMessage(const DriversSelectedMessage& message);
    void UpdateDriverDataModelResult(const Commands::CommandResponsePtr& response);
    // Logged once per reason: every snapshot of a broken driver list fails the same way.
    void UpdateDriverDataModelFault(const std::string& reason);

    bool buildingData = false;
    std::optional<std::string> lastFault;
    engine::ListenerToken localeToken;
};

} // namespace Korvane::Timing
