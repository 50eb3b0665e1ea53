// What the settings screen and the footer tell the settings controller.
#pragma once

#include "framework/messages/Message.h"
#include "playback/commentary/CommentaryStreamVO.h"

#include <memory>

namespace Korvane {

using Quillory::Velloch::Framework::Messaging::Message;

// A message without fields, with its InstanceOf().
template <class Self> class PlainSettingsMessage : public Message {
public:
    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }
};

class ShowSettingsMessage : public PlainSettingsMessage<ShowSettingsMessage> {};
class SaveSettingsMessage : public PlainSettingsMessage<SaveSettingsMessage> {};
class CancelSettingsMessage : public PlainSettingsMessage<CancelSettingsMessage> {};

// A value the user changed; the setter stores only a different value.
template <class T> class ValueChangedMessage : public Message {
public:
    T Value() const { return _value; }

protected:
    void Store(T value) {
        if (value != _value) _value = value;
    }

private:
    T _value{};
};

class SliderValueChangedMessage : public ValueChangedMessage<float> {};
class ToggleValueChangedMessage : public ValueChangedMessage<bool> {};

template <class Self, class Base> class ValueMessage : public Base {
public:
    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }
    std::shared_ptr<Self> SetValue(decltype(std::declval<Base>().Value()) value) {
        this->Store(value);
        return this->SharedFrom(static_cast<Self*>(this));
    }
};

class TeamRadioVolumeChangedMessage : public ValueMessage<TeamRadioVolumeChangedMessage, SliderValueChangedMessage> {};
class CommentaryVolumeChangedMessage : public ValueMessage<CommentaryVolumeChangedMessage, SliderValueChangedMessage> {};
class TeamRadioAutoPlayChangedMessage : public ValueMessage<TeamRadioAutoPlayChangedMessage, ToggleValueChangedMessage> {};
class CommentaryEnabledChangedMessage : public ValueMessage<CommentaryEnabledChangedMessage, ToggleValueChangedMessage> {};
class HideStoppedCarsChangedMessage : public ValueMessage<HideStoppedCarsChangedMessage, ToggleValueChangedMessage> {};
class HideBlueFlagsChangedMessage : public ValueMessage<HideBlueFlagsChangedMessage, ToggleValueChangedMessage> {};

class SelectCommentaryStreamMessage : public Message {
public:
    static std::shared_ptr<SelectCommentaryStreamMessage> InstanceOf() {
        return std::make_shared<SelectCommentaryStreamMessage>();
    }
    const Commentary::CommentaryStreamVOPtr& Commentary() const { return _commentary; }
    std::shared_ptr<SelectCommentaryStreamMessage> SetCommentary(Commentary::CommentaryStreamVOPtr value) {
        if (value != _commentary) _commentary = std::move(value);
        return SharedFrom(this);
    }

private:
    Commentary::CommentaryStreamVOPtr _commentary;
};

class AudioMuteInputMessage : public Message {
public:
    static std::shared_ptr<AudioMuteInputMessage> InstanceOf() { return std::make_shared<AudioMuteInputMessage>(); }
    bool Muted() const { return _muted; }
    std::shared_ptr<AudioMuteInputMessage> SetMuted(bool value) {
        _muted = value;
        return SharedFrom(this);
    }

private:
    bool _muted = false;
};

// Plain message objects for the popup host, not derived from Message.
class ShowSettingsScreenPopupMessage : public Quillory::Velloch::Framework::Messaging::IMessage {};
class HideSettingsScreenPopupMessage : public Quillory::Velloch::Framework::Messaging::IMessage {};

} // namespace Korvane
