// What the map's parts tell each other: which map and render texture are active, a zoom step of the
// buttons, and the map's rotation for everything that turns with it (CameraRotationChangedMessage is its
// plain-number form, which nothing sends).
#pragma once

#include "engine/core/Quaternion.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "map/MapProjection.h"

#include <memory>

namespace engine {
class RenderTexture;
}

namespace Korvane {

class ActiveMapMessage : public Messaging::MessageOf<ActiveMapMessage> {
public:
    auto SetMap(MapProjection* value) { return Set(Map, value); }
    MapProjection* Map = nullptr;
};

class ActiveMapRenderTextureMessage : public Messaging::MessageOf<ActiveMapRenderTextureMessage> {
public:
    auto SetRenderTexture(std::shared_ptr<engine::RenderTexture> value) { return Set(RenderTexture, std::move(value)); }
    std::shared_ptr<engine::RenderTexture> RenderTexture;
};

class ZoomStateChangedMessage : public Messaging::MessageOf<ZoomStateChangedMessage> {
public:
    enum class ZoomState : std::int32_t { ZoomIn = 1, ZoomOut = 2 };

    using MessageOf::InstanceOf;
    static std::shared_ptr<ZoomStateChangedMessage> InstanceOf(ZoomState state) {
        auto message = InstanceOf();
        message->State = state;
        return message;
    }
    ZoomState State = ZoomState::ZoomIn;
};

class CameraRotationMessage : public Messaging::MessageOf<CameraRotationMessage> {
public:
    // Keeps the stored rotation when the new one is the same turn.
    std::shared_ptr<CameraRotationMessage> SetData(engine::Quaternion rotation) {
        SetCameraRotationInput(rotation);
        return SharedFrom(this);
    }
    void SetCameraRotationInput(engine::Quaternion rotation) {
        if (engine::Quaternion::Dot(rotation, cameraRotationInput) > 0.999999f) return;
        cameraRotationInput = rotation;
    }
    engine::Quaternion CameraRotationInput() const { return cameraRotationInput; }

private:
    engine::Quaternion cameraRotationInput = engine::Quaternion::identity();
};

class CameraRotationChangedMessage : public Messaging::MessageOf<CameraRotationChangedMessage> {
public:
    auto SetMapRotation(float value) { return Set(MapRotation, value); }
    float MapRotation = 0;
};

} // namespace Korvane
