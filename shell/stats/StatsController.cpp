/*
 * Copies each report into the model, which raises its events on change; the connection event comes
 * back to this controller and leaves as a message. Begin and End pair the listener's registration
 * and removal.
 */
#include "shell/stats/StatsController.h"

#include "feed/streaming/DataConnectionStatusMessage.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"

namespace Korvane {

void StatsController::Begin() {
    Controller::Begin();
    if (StatsModel)
        StatsModel->OnHasActiveDataConnectionChanged.AddListener(
            this, &StatsController::HandleHasActiveDataConnectionChanged);
}

void StatsController::End() {
    Controller::End();
    if (StatsModel)
        StatsModel->OnHasActiveDataConnectionChanged.RemoveListener(
            this, &StatsController::HandleHasActiveDataConnectionChanged);
}

void StatsController::HandleStatsMessage(const StatsMessage& message) {
    if (!StatsModel) return;
    StatsModel->SetCountFrame(message.CountFrame);
    StatsModel->SetEstimateFps(message.EstimateFps);
    StatsModel->SetCountData(message.CountData);
    // The last-data time must be refreshed before TestConnection reads it; in the other order,
    // data arriving after a long gap would count only from the next report.
    StatsModel->TestHasData(message.CountData);
    StatsModel->TestConnection();
}

void StatsController::HandleHasActiveDataConnectionChanged(bool active) {
    Messaging::SendUsing(
        StreamFeeds::DataConnectionStatusMessage::InstanceOf()->SetHasActiveDataConnection(active),
        Dispatcher);
}

} // namespace Korvane
