/*
 * Ties eleven timing columns in the driver model to the lifetime of one component, with the
 * component's own pointer as the key for both registering and unregistering.
 */
#include "pages/LeaderboardColumns.h"

#include "feed/streaming/OmbrixRedispatchCurrentMessage.h"
#include "framework/messages/IMessageExtensions.h"

namespace Korvane {

using Timing::ColumnName;

void LeaderboardColumns::Begin() {
    UIComponent::Begin();
    if (!DriverDataModel) return;
    // Clears what an earlier Begin left under this key, so a repeated Begin starts from no
    // registration.
    DriverDataModel->UnregisterActiveColumns(this);
    DriverDataModel->RegisterActiveColumns(
        this,
        {ColumnName::DriverInfo, ColumnName::LapTime, ColumnName::BestLapTime, ColumnName::GapTime,
         ColumnName::IntervalTime, ColumnName::SectorTime, ColumnName::LapCount, ColumnName::PitStopCount,
         ColumnName::PositionDelta, ColumnName::TyreAgeCount, ColumnName::CurrentStint});
    Quillory::Velloch::Framework::Messaging::SendUsing(
        StreamFeeds::OmbrixRedispatchCurrentMessage::InstanceOf(), Dispatcher);
}

void LeaderboardColumns::End() {
    // Begin returns early without a model, so the pointer can still be null here.
    if (DriverDataModel) DriverDataModel->UnregisterActiveColumns(this);
    UIComponent::End();
}

} // namespace Korvane
