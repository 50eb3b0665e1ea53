#include "model/DriverDataController.h"

#include "engine/core/Log.h"
#include "model/commands/DriverDataCommandRequest.h"
#include "model/commands/TabularDriverDataCommand.h"

namespace Korvane::Timing {

using namespace Quillory::Velloch::Framework;

void DriverDataController::Begin() {
    Controller::Begin();
    if (LocalisationModel)
        localeToken = LocalisationModel->OnLocaleChanged.AddListener(
            [] { TabularDriverDataCommand::ClearTextCaches(); });
}

void DriverDataController::End() {
    if (LocalisationModel) LocalisationModel->OnLocaleChanged.RemoveListener(localeToken);
    Controller::End();
}

void DriverDataController::HandleCurrentDeltaChangedMessage(
    const StreamFeeds::CurrentDeltaChangedMessage& message) {
    if (typeid(message) != typeid(StreamFeeds::CurrentDeltaChangedMessage) || !DriverDataModel) return;
    UpdateDriverDataModel(message.Delta, DriverDataModel->DriverData2());
}

void DriverDataController::UpdateDriverDataModel(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot,
                                                 const RowListPtr& rows) {
    if (buildingData) {
        engine::Log::Error("[{0}] UpdateDriverDataModel() called before previous call had finished!",
                           ToString());
        return;
    }
    buildingData = true;
    auto request = TabularDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot).SetDriverData2(rows);
    request->SetResponder([this](const Commands::CommandResponsePtr& r) { UpdateDriverDataModelResult(r); },
                          [this](const Commands::CommandResponsePtr&) { UpdateDriverDataModelFault(); });
    Dispatcher(request);
    buildingData = false;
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
    if (rows && rows->Success() && DriverDataModel) {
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

void DriverDataController::UpdateDriverDataModelFault() {
    buildingData = false;
    engine::Log::Error("[{0}] UpdateDriverDataModelFault", ToString());
}

void DriverDataController::HandleCurrentTimeChangedMessage(const CurrentTimeChangedMessage&) {
    if (!DriverDataModel || !OmbrixModel) return;
    auto request = PhysicalDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(OmbrixModel->Current()).SetDriverData2(DriverDataModel->DriverData2());
    Dispatcher(request);
}

void DriverDataController::HandleDriverSelectedMessage(const DriverSelectedMessage& message) {
    if (typeid(message) != typeid(DriverSelectedMessage) || !DriverDataModel) return;
    DriverDataModel->SetSelectedDrivers(message.SelectedDriver);
    RedispatchData();
}

void DriverDataController::HandleDriversSelectedMessage(const DriversSelectedMessage& message) {
    if (typeid(message) != typeid(DriversSelectedMessage) || !DriverDataModel) return;
    Dispatcher(DriverSelectionChangedMessage::InstanceOf()->SetDirty(true)->SetSelectedDrivers(
        DriverDataModel->SelectedDrivers()));
    DriverDataModel->SetSelectedDrivers(message.SelectedDrivers);
    Dispatcher(DriverSelectionChangedMessage::InstanceOf()->SetDirty(false)->SetSelectedDrivers(
        DriverDataModel->SelectedDrivers()));
    RedispatchData();
}

void DriverDataController::RedispatchData() {
    if (OmbrixModel && OmbrixModel->Current() && DriverDataModel)
        UpdateDriverDataModel(OmbrixModel->Current(), DriverDataModel->DriverData2());
}

} // namespace Korvane::Timing
