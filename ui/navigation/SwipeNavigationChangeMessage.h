// A horizontal swipe on the swipe target of the touch input: Right when the finger moved from right to
// left (the next view), Left from left to right (the previous one).
#pragma once

#include "framework/messages/Message.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Component::Navigation {

enum class SwipeDirection : int32_t { Left = 0, Right = 1, Down = 2, Up = 3, Any = 4 };

class SwipeNavigationChangeMessage
    : public Velloch::Framework::Messaging::MessageOf<SwipeNavigationChangeMessage> {
public:
    auto SetState(SwipeDirection value) { return Set(Direction, value); }
    SwipeDirection Direction = SwipeDirection::Any;
};

// What a view stack needs of the touch-input model: the object whose swipes become these messages.
class ISwipeComponentModel {
public:
    virtual ~ISwipeComponentModel() = default;
    virtual void SetSwipeComponent(engine::GameObject* component) = 0;
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
