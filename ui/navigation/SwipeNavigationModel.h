// The swipes that change tabs: one swipe recogniser, disabled until a view stack binds it to its own
// object, whose finished horizontal swipes become SwipeNavigationChangeMessage (direction 1 when the
// finger moved right to left, 0 left to right). A swipe must travel more than a pixel across and stay
// within 20 pixels vertically. The page hands it the gesture host that runs the recogniser.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/GestureHost.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "framework/mvc/Model.h"
#include "ui/navigation/SwipeNavigationChangeMessage.h"

#include <memory>
#include <optional>

namespace Quillory::Sprigo::UI::Component::Navigation {

class SwipeNavigationModel : public Velloch::Framework::Model, public ISwipeComponentModel {
    VELLOCH_CONFIGURE(Velloch::Framework::Model)

public:
    static constexpr float MinimumHorizontalSwipe = 1.0f;
    static constexpr float MinimumVerticalSwipeThresold = 20.0f;

    // The direction a swipe from start to end navigates, or none when it does not navigate.
    static std::optional<int> SwipeDirection(float startX, float endX, float startY, float endY);
    void RecognizeSwipe(float startX, float endX, float startY, float endY);

    void SetGestureHost(engine::GestureHost* host);
    void SetSwipeComponent(engine::GameObject* component) override;
    engine::SwipeGestureRecognizer* SwipeGestureRecognizer() const { return swipe_.get(); }

    void Begin() override;
    void End() override;

private:
    void HandleSwipe(engine::GestureRecognizer& gesture);
    void Detach();

    std::shared_ptr<engine::SwipeGestureRecognizer> swipe_;
    engine::Ref<engine::GestureHost> host_;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
