// A horizontal swipe on the swipe target of the touch input: direction 1 when the finger moved from
// right to left, 0 from left to right.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

class SwipeNavigationChangeMessage
    : public Velloch::Framework::Messaging::MessageOf<SwipeNavigationChangeMessage> {
public:
    auto SetDirection(int value) { return Set(Direction, value); }
    int Direction = -1;
};

// What a view stack needs of the touch-input model: the object whose swipes become these messages.
class ISwipeComponentModel {
public:
    virtual ~ISwipeComponentModel() = default;
    virtual void SetSwipeComponent(engine::GameObject* component) = 0;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
