/*
 * Turns finished swipes of one recogniser into navigation messages. Begin makes the recogniser, so
 * it has to run before SetGestureHost and SetSwipeComponent, which both work on it. The host runs
 * the recogniser and the swipe component is the object it watches; a null component switches it
 * off.
 */
#include "ui/navigation/SwipeNavigationModel.h"

#include "framework/messages/IMessageExtensions.h"

#include <cmath>

namespace Quillory::Sprigo::UI::Component::Navigation {

std::optional<int> SwipeNavigationModel::SwipeDirection(float startX, float endX, float startY, float endY) {
    // From x 300 to 200 with 5 of vertical drift the result is 1, and from 200 to 300 it is 0.
    // Exactly 1 across or 20 vertically gives none.
    if (std::abs(endX - startX) <= MinimumHorizontalSwipe || std::abs(endY - startY) >= MinimumVerticalSwipeThresold)
        return std::nullopt;
    return startX > endX ? 1 : 0;
}

void SwipeNavigationModel::RecognizeSwipe(float startX, float endX, float startY, float endY) {
    if (const auto direction = SwipeDirection(startX, endX, startY, endY))
        Velloch::Framework::Messaging::SendUsing(SwipeNavigationChangeMessage::InstanceOf()->SetDirection(*direction),
                                                 Dispatcher);
}

void SwipeNavigationModel::Begin() {
    swipe_ = std::make_shared<engine::SwipeGestureRecognizer>();
    swipe_->SetEnabled(false);
    swipe_->DirectionThreshold = 1.0f;
    swipe_->MinimumDistanceUnits = 0.1f;
    swipe_->MinimumSpeedUnits = 0.5f;
    swipe_->StateUpdated.AddListener(this, &SwipeNavigationModel::HandleSwipe);
    Model::Begin();
}

void SwipeNavigationModel::End() {
    Detach();
    if (swipe_) swipe_->StateUpdated.RemoveListener(this, &SwipeNavigationModel::HandleSwipe);
    Model::End();
}

void SwipeNavigationModel::SetGestureHost(engine::GestureHost* host) {
    // A null host keeps the present binding, and the same host is not given the recogniser twice.
    if (!host || host == host_.Get()) return;
    // Detach reads host_, so it has to run before the new host is stored.
    Detach();
    host_ = host;
    if (swipe_) host->AddGesture(swipe_);
}

void SwipeNavigationModel::Detach() {
    if (auto* host = host_.Get(); host && swipe_) host->RemoveGesture(swipe_);
    host_ = nullptr;
}

void SwipeNavigationModel::SetSwipeComponent(engine::GameObject* component) {
    if (!swipe_) return;
    swipe_->SetView(component);
    swipe_->SetEnabled(component != nullptr);
}

void SwipeNavigationModel::HandleSwipe(engine::GestureRecognizer& gesture) {
    // Updates during the movement are passed over, so positions are compared once the swipe has
    // ended.
    if (gesture.state() != engine::GestureRecognizerState::Ended) return;
    RecognizeSwipe(gesture.startFocusX(), gesture.focusX(), gesture.startFocusY(), gesture.focusY());
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
