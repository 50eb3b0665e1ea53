// The page's one source of touch gestures: five recognisers (double tap, pinch, rotate, swipe, pan) run
// by the gesture host the page hands over, each disabled until a view binds it to its object (the map
// window binds the four map gestures, a view stack the swipe). Their updates come out as this model's
// events; a finished horizontal swipe also becomes SwipeNavigationChangeMessage. The capture rule
// decides, per object under a touch, whether it takes the gesture or lets it through. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureHost.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/RotateGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "ui/navigation/SwipeNavigationChangeMessage.h"

#include <memory>
#include <optional>

namespace Korvane {

class TouchInputModel : public Framework::Model,
                        public Quillory::Sprigo::UI::Component::Navigation::ISwipeComponentModel {
    VELLOCH_CONFIGURE(Framework::Model)

public:
    using SwipeDirection = Quillory::Sprigo::UI::Component::Navigation::SwipeDirection;

    static constexpr int NumberOfTapsRequired = 2;
    static constexpr float DirectionThreshold = 1.0f;
    static constexpr float ZoomSpeed = 1.0f;
    static constexpr int TouchRequiredForPan = 1;
    static constexpr float MinimumSwipeDistance = 0.1f;
    static constexpr float MinimumSwipeSpeed = 0.5f;
    static constexpr float MinimumHorizontalSwipe = 1.0f;
    static constexpr float MinimumVerticalSwipeThresold = 20.0f;

    engine::Event<engine::GestureRecognizer&, float> OnPinchZoom;
    engine::Event<engine::GestureRecognizer&, float> OnTouchRotate;
    engine::Event<engine::GestureRecognizer&> OnSwipe;
    engine::Event<engine::GestureRecognizer&> OnPan;
    engine::Event<> OnUIDoubleTap;

    engine::TapGestureRecognizer* DoubleTapGestureRecognizer() const { return doubleTap_.get(); }
    engine::ScaleGestureRecognizer* ScaleGestureRecognizer() const { return scale_.get(); }
    engine::RotateGestureRecognizer* RotateGestureRecognizer() const { return rotate_.get(); }
    engine::SwipeGestureRecognizer* SwipeGestureRecognizer() const { return swipe_.get(); }
    engine::PanGestureRecognizer* PanGestureRecognizer() const { return pan_.get(); }

    engine::GestureHost* GestureHost() const { return host_.Get(); }
    // A missing host, or the one already held, changes nothing.
    void SetData(engine::GestureHost* host);

    void SetMapComponent(engine::GameObject* target);
    void SetSwipeComponent(engine::GameObject* target) override;

    // Capture (true), pass through (false) or the host's default handling (none).
    static std::optional<bool> CaptureGestureHandler(engine::GameObject& object);
    // The direction a swipe from start to end navigates, none when it does not navigate.
    static std::optional<SwipeDirection> NavigationDirection(float startX, float endX, float startY, float endY);
    void RecognizeSwipe(float startX, float endX, float startY, float endY);
    static SwipeDirection GetSwipeDirection(float startX, float endX);

    void Begin() override;
    void End() override;

private:
    void Attach(engine::GestureHost& host);
    void Detach();
    std::vector<std::shared_ptr<engine::GestureRecognizer>> Recognizers() const;
    void HandleScale(engine::GestureRecognizer& gesture);
    void HandleRotate(engine::GestureRecognizer& gesture);
    void HandleDoubleTap(engine::GestureRecognizer& gesture);
    void HandlePan(engine::GestureRecognizer& gesture);
    void HandleSwipe(engine::GestureRecognizer& gesture);

    std::shared_ptr<engine::TapGestureRecognizer> doubleTap_;
    std::shared_ptr<engine::ScaleGestureRecognizer> scale_;
    std::shared_ptr<engine::RotateGestureRecognizer> rotate_;
    std::shared_ptr<engine::SwipeGestureRecognizer> swipe_;
    std::shared_ptr<engine::PanGestureRecognizer> pan_;
    engine::Ref<engine::GestureHost> host_;
};

} // namespace Korvane
