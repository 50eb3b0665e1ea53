// The small messages the parts of a session page exchange: navigation of the page, the footer's
// toaster, scrubber and notification feed, and the driver-tracker drawer.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

// A message without fields, with its InstanceOf().
template <class Self> class PlainPageMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }
};

class GoBackMessage : public PlainPageMessage<GoBackMessage> {};
class GoHomeMessage : public PlainPageMessage<GoHomeMessage> {};
class GoNextMessage : public PlainPageMessage<GoNextMessage> {};
class ScrubberControlMessage : public PlainPageMessage<ScrubberControlMessage> {};
class ShowNewNotificationsClickedMessage : public PlainPageMessage<ShowNewNotificationsClickedMessage> {};

// A message with one field and its fluent setter, which stores only a different value.
template <class Self, class T> class PageValueMessage : public PlainPageMessage<Self> {
protected:
    std::shared_ptr<Self> Store(T& field, T value) {
        if (value != field) field = value;
        return this->SharedFrom(static_cast<Self*>(this));
    }
};

enum class ToasterControl : int { Close = 0, Open = 1, Toggle = 2 };

class ToasterControlMessage : public PageValueMessage<ToasterControlMessage, ToasterControl> {
public:
    std::shared_ptr<ToasterControlMessage> SetToasterAction(ToasterControl value) { return Store(Control, value); }
    ToasterControl Control = ToasterControl::Close;
};

class NotificationFeedScrollValueChangedMessage
    : public PageValueMessage<NotificationFeedScrollValueChangedMessage, float> {
public:
    std::shared_ptr<NotificationFeedScrollValueChangedMessage> SetScrollValue(float value) {
        return Store(ScrollValue, value);
    }
    float ScrollValue = 0;
};

class NotificationFeedScrollPositionChangedMessage
    : public PageValueMessage<NotificationFeedScrollPositionChangedMessage, float> {
public:
    std::shared_ptr<NotificationFeedScrollPositionChangedMessage> SetPosition(float value) {
        return Store(Position, value);
    }
    float Position = 0;
};

enum class DrawerState : int { Open = 0, Close = 1 };

class DrawerStateChangedMessage : public PageValueMessage<DrawerStateChangedMessage, DrawerState> {
public:
    std::shared_ptr<DrawerStateChangedMessage> SetState(DrawerState value) { return Store(State, value); }
    DrawerState State = DrawerState::Open;
};

} // namespace Korvane
