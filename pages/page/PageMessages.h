// The small messages the parts of a session page exchange: navigation of the page, the footer's
// toaster, scrubber and notification feed, and the driver-tracker drawer.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "ui/navigation/DrawerUtils.h"

#include <memory>

namespace Korvane {

using Messaging::MessageOf;

// PageView::GoBack sends this, and PageViewController turns it into the module's shut-down, not
// into a step to an earlier page.
class GoBackMessage : public MessageOf<GoBackMessage> {};
class GoHomeMessage : public MessageOf<GoHomeMessage> {};
// PageViewController answers this with a request for the next page, just as it answers
// GoHomeMessage with one for the first page.
class GoNextMessage : public MessageOf<GoNextMessage> {};
class ScrubberControlMessage : public MessageOf<ScrubberControlMessage> {};
class ShowNewNotificationsClickedMessage : public MessageOf<ShowNewNotificationsClickedMessage> {};

enum class ToasterControl : int { Close = 0, Open = 1, Toggle = 2 };

// A message whose action is not set asks for Close, the default, so a sender that wants Open or
// Toggle has to set it.
class ToasterControlMessage : public MessageOf<ToasterControlMessage> {
public:
    auto SetToasterAction(ToasterControl value) { return Set(Control, value); }
    ToasterControl Control = ToasterControl::Close;
};

class NotificationFeedScrollValueChangedMessage
    : public MessageOf<NotificationFeedScrollValueChangedMessage> {
public:
    auto SetScrollValue(float value) { return Set(ScrollValue, value); }
    float ScrollValue = 0;
};

class NotificationFeedScrollPositionChangedMessage
    : public MessageOf<NotificationFeedScrollPositionChangedMessage> {
public:
    auto SetPosition(float value) { return Set(Position, value); }
    float Position = 0;
};

using DrawerState = Quillory::Sprigo::UI::Component::Navigation::DrawerState;

// The default here is the open state, so a sender that reports another state has to set it before
// sending.
class DrawerStateChangedMessage : public MessageOf<DrawerStateChangedMessage> {
public:
    auto SetState(DrawerState value) { return Set(State, value); }
    DrawerState State = DrawerState::Open;
};

} // namespace Korvane
