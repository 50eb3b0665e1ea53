/*
 * Announces the map's angle first to the model's own listeners, then through the dispatcher as a
 * quaternion turned about the y axis only.
 */
#include "shell/resources/circuits/MapViewModel.h"

#include "engine/core/Quaternion.h"
#include "framework/messages/IMessageExtensions.h"
#include "map/MapMessages.h"

namespace Korvane {

void MapViewModel::DispatchOnRotationChanged() {
    OnRotationChanged.Invoke(rotation);
    Messaging::SendUsing(CameraRotationMessage::InstanceOf()->SetData(engine::Quaternion::Euler(0, rotation, 0)),
                         Dispatcher);
}

} // namespace Korvane
