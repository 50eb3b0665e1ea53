/*
 * Sits between the messages of the page and the driver data model. A snapshot becomes a row
 * request, whose responders either store the new rows in the model or record a fault; a battle
 * request follows in both cases. A selection is written to the model first, then logged for
 * analytics, and last the current snapshot is asked for again, which leads back to the same build
 * path. The building flag guards that path against being entered from within itself.
 */
#include "model/DriverDataController.h"

#include "engine/core/Log.h"
#include "feed/streaming/OmbrixRedispatchCurrentMessage.h"
#include "framework/Framework.h"
#include "model/commands/DriverDataCommandRequest.h"
#include "model/commands/TabularDriverDataCommand.h"
#include "shell/common/AnalyticsRecords.h"

namespace Korvane::Timing {

using namespace Framework;

void DriverDataController::Begin() {
    Controller::Begin();
    if (LocalisationModel)
        localeToken = LocalisationModel->OnLocaleChanged.AddListener(
            [] { TabularDriverDataCommand::ClearTextCaches(); });
}

void DriverDataController::End() {
    // The token from Begin ends the subscription, so a later locale change no longer reaches the
    // listener added there.
    if (LocalisationModel) LocalisationModel->OnLocaleChanged.RemoveListener(localeToken);
    Controller::End();
}

void DriverDataController::HandleCurrentDeltaChangedMessage(
    const StreamFeeds::CurrentDeltaChangedMessage& message) {
    // The exact type is required: a message of a derived class is ignored here, as in the two
    // selection handlers.
    if (typeid(message) != typeid(StreamFeeds::CurrentDeltaChangedMessage) || !DriverDataModel) return;
    UpdateDriverDataModel(message.Delta, DriverDataModel->DriverData2());
}

void DriverDataController::UpdateDriverDataModel(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot,
                                                 const RowListPtr& rows) {
    // A listener or command that leads back here during the dispatch below would start a second
    // build inside the first. Such a nested call is logged and its snapshot is not built.
    if (buildingData) {
        engine::Log::Error("[{0}] UpdateDriverDataModel() called before previous call had finished!",
                           ToString());
        return;
    }
    buildingData = true;
    auto request = TabularDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot)->SetDriverData2(rows);
    request->SetResponder([this](const Commands::CommandResponsePtr& r) { UpdateDriverDataModelResult(r); },
                          [this](const Commands::CommandResponsePtr& r) {
                              // The pointer form of any_cast gives null when the data is not a
                              // string, where the reference form would throw. A null response and
                              // data of another type therefore both end in the fallback text.
                              const std::string* reason = r ? std::any_cast<std::string>(&r->Data()) : nullptr;
                              UpdateDriverDataModelFault(reason ? *reason : "no reason given");
                          });
    Dispatcher(request);
    buildingData = false;
    // Sent after the flag is cleared, so a build started from within this dispatch is accepted. It
    // goes out whether the rows were built or not.
    auto battle = DriverBattleCommandRequest::InstanceOf();
    battle->SetResponder([](const Commands::CommandResponsePtr&) {},
                         [](const Commands::CommandResponsePtr&) {
                             engine::Log::Error(
                                 "Error during updating battle mode command UpdateDriverBattleDataFault()");
                         });
    Dispatcher(battle);
}

void DriverDataController::UpdateDriverDataModelResult(const Commands::CommandResponsePtr& response) {
    auto rows = std::dynamic_pointer_cast<DriverDataCommandResponse>(response);
    // The cast gives null for a missing response as well as for one of another type; the log entry
    // below reports the two conditions separately.
    if (rows && rows->Success() && DriverDataModel) {
        // Forgetting the last fault after a success lets the same reason be logged again if it
        // comes back.
        lastFault.reset();
        // This raises its event before DriverData2 is replaced, so a listener that reads
        // DriverData2 here still gets the previous rows.
        DriverDataModel->SetDriverData(rows->DriverData);
        DriverDataModel->SetDriverData2(rows->DriverData2);
    } else {
        engine::Log::Error(
            "[{0}] UpdateDriverDataModelResult() exception={1}", ToString(),
            engine::Format("Failure building driver data: nullResponse={0} wrongType={1} success={2} "
                           "nullModel={3}",
                           response == nullptr, rows == nullptr, response && response->Success(),
                           DriverDataModel == nullptr));
    }
    buildingData = false;
}

void DriverDataController::UpdateDriverDataModelFault(const std::string& reason) {
    buildingData = false;
    // Compares with the latest reason only: the faults A, A, B, A give three log entries. The flag
    // is cleared above this return, so a repeated fault does not block the next build.
    if (lastFault == reason) return;
    lastFault = reason;
    engine::Log::Error("[{0}] UpdateDriverDataModelFault: {1}", ToString(), reason);
}

void DriverDataController::HandleCurrentTimeChangedMessage(const CurrentTimeChangedMessage&) {
    if (!DriverDataModel || !OmbrixModel) return;
    auto request = PhysicalDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(OmbrixModel->Current())->SetDriverData2(DriverDataModel->DriverData2());
    Dispatcher(request);
}

void DriverDataController::HandleDriverSelectedMessage(const DriverSelectedMessage& message) {
    if (typeid(message) != typeid(DriverSelectedMessage) || !DriverDataModel) return;
    DriverDataModel->SetSelectedDrivers(message.SelectedDriver);
    LogDriverSelection(message.SelectedDriver);
    // Has to come after the selection is stored, so that the rebuild it causes sees the new
    // selection.
    RedispatchData();
}

void DriverDataController::HandleDriversSelectedMessage(const DriversSelectedMessage& message) {
    if (typeid(message) != typeid(DriversSelectedMessage) || !DriverDataModel) return;
    // Sent before the model changes, so it carries the old selection; the second message carries
    // the new one. Both go out even when the model finds the selection unchanged.
    Dispatcher(DriverSelectionChangedMessage::InstanceOf()->SetDirty(true)->SetSelectedDrivers(
        DriverDataModel->SelectedDrivers()));
    DriverDataModel->SetSelectedDrivers(message.SelectedDrivers);
    Dispatcher(DriverSelectionChangedMessage::InstanceOf()->SetDirty(false)->SetSelectedDrivers(
        DriverDataModel->SelectedDrivers()));
    LogDriverSelection(message.SelectedDrivers);
    RedispatchData();
}

namespace {

const DriverDataVO* RowOf(const CellHolderPtr& holder) {
    return holder ? dynamic_cast<const DriverDataVO*>(holder->Value().get()) : nullptr;
}

std::string LabelOf(const DriverDataVO& row) {
    auto position = row.Position();
    return position ? position->DriverLabel() : std::string();
}

} // namespace

void DriverDataController::LogDriverSelection(const CellHolderPtr& holder) {
    if (const DriverDataVO* row = RowOf(holder))
        LogDriverSelection(engine::Format("{0} vs {1}", LabelOf(*row), "Driver Select"));
}

void DriverDataController::LogDriverSelection(const RowList& list) {
    if (list.empty()) return;
    // A single row takes the holder overload, which supplies the "Driver Select" side; the loop
    // below would give just the bare label.
    if (list.size() == 1) return LogDriverSelection(list.front());
    std::string name;
    for (const CellHolderPtr& holder : list) {
        const DriverDataVO* row = RowOf(holder);
        if (!row) continue;
        if (!name.empty()) name += " vs ";
        name += LabelOf(*row);
    }
    LogDriverSelection(name);
}

void DriverDataController::LogDriverSelection(const std::string& name) {
    // Also catches a list in which no holder had a driver row, since the joined name is then
    // empty.
    if (name.empty()) return;
    try {
        auto log = DriverTrackerSelectLog::InstanceWith(
            SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPageType() : AnalyticsPageType::None,
            SessionPageViewModel ? SessionPageViewModel->GetAnalyticsPage() : AnalyticsPage::None);
        log->SetDriverName(name);
        Dispatcher(LogAnalyticsMessage::InstanceOf()->SetLog(log));
    } catch (const std::exception& e) {
        // A failure in analytics stops here, so the selection handlers still go on to redispatch
        // the data.
        engine::Log::Error("[{0}] LogDriverSelection({1}) Error={2}", ToString(), name, e.what());
    }
}

void DriverDataController::RedispatchData() {
    // The feed model sends its current snapshot again, forced, to every snapshot handler.
    if (OmbrixModel) Dispatcher(StreamFeeds::OmbrixRedispatchCurrentMessage::InstanceOf());
}

} // namespace Korvane::Timing
