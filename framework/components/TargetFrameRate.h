// Sets the application's target frame rate when created; the web rate is only logged.
#pragma once

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/components/StructuredBehaviour.h"

#include <cstdint>

namespace Quillory::Common::Controller::Behaviours {

class TargetFrameRate : public Behaviour::StructuredBehaviour {
public:
    std::int32_t FrameRate = 30;
    std::int32_t WebGLFrameRate = -1;

protected:
    void Awake() override {
        StructuredBehaviour::Awake();
        engine::Log::Info("Frame rate std:{0} web:{1}", FrameRate, WebGLFrameRate);
        engine::Application::SetTargetFrameRate(FrameRate);
    }
};

} // namespace Quillory::Common::Controller::Behaviours
