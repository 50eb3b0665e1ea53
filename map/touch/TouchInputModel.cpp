/*
 * Runs the touch gestures and passes them on as events, and finished swipes also as navigation
 * messages. Begin creates the recognisers, all disabled; SetData adds them to a host and hooks up
 * the handlers, and SetMapComponent and SetSwipeComponent give them a view and enable them. Begin
 * has to run before these, as until then there is nothing to attach or bind. End detaches from the
 * host.
 */
#include "map/touch/TouchInputModel.h"

#include "engine/canvas/Button.h"
#include "framework/messages/IMessageExtensions.h"

#include <cmath>
#include <typeindex>

namespace Korvane {

namespace {

using engine::GestureRecognizerState;
using Quillory::Sprigo::UI::Component::Navigation::SwipeNavigationChangeMessage;

// A null target clears the view and also disables the gesture, so it stays off until a component
// is set again.
void Bind(engine::GestureRecognizer* gesture, engine::GameObject* target) {
    if (!gesture) return;
    gesture->SetView(target);
    gesture->SetEnabled(target != nullptr);
}

} // namespace

void TouchInputModel::Begin() {
    swipe_ = std::make_shared<engine::SwipeGestureRecognizer>();
    swipe_->SetEnabled(false);
    swipe_->DirectionThreshold = DirectionThreshold;
    swipe_->MinimumDistanceUnits = MinimumSwipeDistance;
    swipe_->MinimumSpeedUnits = MinimumSwipeSpeed;
    doubleTap_ = std::make_shared<engine::TapGestureRecognizer>();
    doubleTap_->SetEnabled(false);
    doubleTap_->NumberOfTapsRequired = NumberOfTapsRequired;
    scale_ = std::make_shared<engine::ScaleGestureRecognizer>();
    scale_->SetEnabled(false);
    scale_->ZoomSpeed = ZoomSpeed;
    rotate_ = std::make_shared<engine::RotateGestureRecognizer>();
    rotate_->SetEnabled(false);
    pan_ = std::make_shared<engine::PanGestureRecognizer>();
    pan_->SetEnabled(false);
    pan_->minimumNumberOfTouchesToTrack = TouchRequiredForPan;
    // Lets pinch and turn run together, so two fingers can zoom and rotate in one movement.
    scale_->AllowSimultaneousExecution(*rotate_);
    Model::Begin();
}

void TouchInputModel::End() {
    Detach();
    Model::End();
}

std::vector<std::shared_ptr<engine::GestureRecognizer>> TouchInputModel::Recognizers() const {
    // Begin creates the recognisers together, so swipe_ stands for the whole set here and in
    // Attach and Detach.
    if (!swipe_) return {};
    return {doubleTap_, scale_, rotate_, swipe_, pan_};
}

void TouchInputModel::SetData(engine::GestureHost* host) {
    // The same host again is ignored, which keeps its gestures and listeners from being added
    // twice; null leaves the current host attached.
    if (!host || host == host_.Get()) return;
    // Has to run while host_ still names the old host, since Detach takes the gestures off that
    // one.
    Detach();
    host_ = engine::Ref<engine::GestureHost>(host);
    Attach(*host);
}

void TouchInputModel::Attach(engine::GestureHost& host) {
    if (swipe_) {
        scale_->StateUpdated.AddListener(this, &TouchInputModel::HandleScale);
        rotate_->StateUpdated.AddListener(this, &TouchInputModel::HandleRotate);
        doubleTap_->StateUpdated.AddListener(this, &TouchInputModel::HandleDoubleTap);
        pan_->StateUpdated.AddListener(this, &TouchInputModel::HandlePan);
        swipe_->StateUpdated.AddListener(this, &TouchInputModel::HandleSwipe);
    }
    for (const auto& gesture : Recognizers()) host.AddGesture(gesture);
    host.CaptureGestureHandler = &TouchInputModel::CaptureGestureHandler;
    // Buttons are judged by the capture rule alone.
    host.componentTypesToDenyPassThrough.erase(std::type_index(typeid(engine::Button)));
}

void TouchInputModel::Detach() {
    engine::GestureHost* host = host_.Get();
    if (!host) return;
    if (swipe_) {
        scale_->StateUpdated.RemoveListener(this, &TouchInputModel::HandleScale);
        rotate_->StateUpdated.RemoveListener(this, &TouchInputModel::HandleRotate);
        doubleTap_->StateUpdated.RemoveListener(this, &TouchInputModel::HandleDoubleTap);
        pan_->StateUpdated.RemoveListener(this, &TouchInputModel::HandlePan);
        swipe_->StateUpdated.RemoveListener(this, &TouchInputModel::HandleSwipe);
    }
    for (const auto& gesture : Recognizers()) host->RemoveGesture(gesture);
    host_ = nullptr;
}

// Swipes have their own target, so these four gestures and swiping can be switched on and off
// separately.
void TouchInputModel::SetMapComponent(engine::GameObject* target) {
    Bind(doubleTap_.get(), target);
    Bind(scale_.get(), target);
    Bind(rotate_.get(), target);
    Bind(pan_.get(), target);
}

void TouchInputModel::SetSwipeComponent(engine::GameObject* target) { Bind(swipe_.get(), target); }

// The start of the tag decides, so "PassThroughPanel" counts as PassThrough. A button gives true,
// or nullopt when tagged that way; another object gives false for PassThrough, true for NoPass and
// nullopt otherwise. The button test comes first because the same tag means something different
// there.
std::optional<bool> TouchInputModel::CaptureGestureHandler(engine::GameObject& object) {
    const bool passThrough = object.tag().starts_with("PassThrough");
    if (object.GetComponent<engine::Button>()) {
        if (passThrough) return std::nullopt;
        return true;
    }
    if (passThrough) return false;
    if (object.tag().starts_with("NoPass")) return true;
    return std::nullopt;
}

std::optional<TouchInputModel::SwipeDirection> TouchInputModel::NavigationDirection(float startX, float endX,
                                                                                    float startY, float endY) {
    // Both limits are strict: horizontal travel equal to its minimum, or vertical travel equal to
    // its threshold, gives no direction.
    if (std::abs(endX - startX) <= MinimumHorizontalSwipe || std::abs(endY - startY) >= MinimumVerticalSwipeThresold)
        return std::nullopt;
    return startX > endX ? SwipeDirection::Right : SwipeDirection::Left;
}

void TouchInputModel::RecognizeSwipe(float startX, float endX, float startY, float endY) {
    if (const auto direction = NavigationDirection(startX, endX, startY, endY))
        Messaging::SendUsing(SwipeNavigationChangeMessage::InstanceOf()->SetState(*direction), Dispatcher);
}

// Follows the finger, while NavigationDirection goes against it: from x 300 to 100 is Left here
// and, if far enough, Right there.
TouchInputModel::SwipeDirection TouchInputModel::GetSwipeDirection(float startX, float endX) {
    return startX < endX ? SwipeDirection::Right : SwipeDirection::Left;
}

// Passed on whatever the gesture's state, unlike the double tap, which waits for Ended.
void TouchInputModel::HandleScale(engine::GestureRecognizer& gesture) {
    OnPinchZoom.Invoke(gesture, scale_->ScaleMultiplier);
}

void TouchInputModel::HandleRotate(engine::GestureRecognizer& gesture) {
    OnTouchRotate.Invoke(gesture, rotate_->RotationRadiansDelta);
}

void TouchInputModel::HandleDoubleTap(engine::GestureRecognizer& gesture) {
    if (gesture.state() == GestureRecognizerState::Ended) OnUIDoubleTap.Invoke();
}

void TouchInputModel::HandlePan(engine::GestureRecognizer& gesture) { OnPan.Invoke(gesture); }

void TouchInputModel::HandleSwipe(engine::GestureRecognizer& gesture) {
    OnSwipe.Invoke(gesture);
    // OnSwipe listeners hear each update, but navigation waits for the end, when start and current
    // focus span the whole swipe. Earlier updates would otherwise send further messages for the
    // same swipe.
    if (gesture.state() != GestureRecognizerState::Ended) return;
    RecognizeSwipe(gesture.startFocusX(), gesture.focusX(), gesture.startFocusY(), gesture.focusY());
}

} // namespace Korvane
