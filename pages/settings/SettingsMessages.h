// What the settings screen and the footer tell the settings controller.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "views/common/SettingsPopupMessages.h"

#include <memory>

namespace Korvane {

using Messaging::Message;
using Messaging::MessageOf;

// SettingsPopup::Open sends this right after the request to show the popup.
class ShowSettingsMessage : public MessageOf<ShowSettingsMessage> {};
// Sent by the screen's Save button and again whenever the screen is destroyed, so one visit can
// send it more than once.
class SaveSettingsMessage : public MessageOf<SaveSettingsMessage> {};
class CancelSettingsMessage : public MessageOf<CancelSettingsMessage> {};

// A value the user changed.
template <class T> class ValueChangedMessage : public Message {
public:
    T Value() const { return _value; }

protected:
    // Value-initialised, so a newly constructed message reads 0 or false until a value is set.
    T _value{};
};

class SliderValueChangedMessage : public ValueChangedMessage<float> {};
class ToggleValueChangedMessage : public ValueChangedMessage<bool> {};

// Adds the setter to a concrete message. Self is that message's own type, and Base supplies the
// value type: SetValue takes a float over SliderValueChangedMessage and a bool over
// ToggleValueChangedMessage. The members are reached through this-> because they come from bases
// that depend on the template parameters, where plain names would not be found.
template <class Self, class Base> class ValueMessage : public MessageOf<Self, Base> {
public:
    auto SetValue(decltype(std::declval<Base>().Value()) value) { return this->Set(this->_value, value); }
};

// The messages from here on add no members; the type alone says which control changed.
class TeamRadioVolumeChangedMessage
    : public ValueMessage<TeamRadioVolumeChangedMessage, SliderValueChangedMessage> {};
class CommentaryVolumeChangedMessage
    : public ValueMessage<CommentaryVolumeChangedMessage, SliderValueChangedMessage> {};
class TeamRadioAutoPlayChangedMessage
    : public ValueMessage<TeamRadioAutoPlayChangedMessage, ToggleValueChangedMessage> {};
class CommentaryEnabledChangedMessage
    : public ValueMessage<CommentaryEnabledChangedMessage, ToggleValueChangedMessage> {};
class HideStoppedCarsChangedMessage
    : public ValueMessage<HideStoppedCarsChangedMessage, ToggleValueChangedMessage> {};
class HideBlueFlagsChangedMessage
    : public ValueMessage<HideBlueFlagsChangedMessage, ToggleValueChangedMessage> {};

class SelectCommentaryStreamMessage : public MessageOf<SelectCommentaryStreamMessage> {
public:
    const Commentary::CommentaryStreamVOPtr& Commentary() const { return _commentary; }
    // Takes the pointer by value and moves it in, so the message shares the stream with the list's
    // row and does not copy it.
    auto SetCommentary(Commentary::CommentaryStreamVOPtr value) { return Set(_commentary, std::move(value)); }

private:
    Commentary::CommentaryStreamVOPtr _commentary;
};

class AudioMuteInputMessage : public MessageOf<AudioMuteInputMessage> {
public:
    bool Muted() const { return _muted; }
    auto SetMuted(bool value) { return Set(_muted, value); }

private:
    bool _muted = false;
};

} // namespace Korvane
