// Small parts of the footer view: the toaster's pop-up and its effect, the play-state drop-down, the
// scrubber toggle button, and the message that shows or hides the footer's overlays.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/components/StructuredBehaviour.h"
#include "framework/messages/Message.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/SimpleButtonComponent.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Dropdown;
}
namespace Quillory::Sprigo::Localisation::UI::Component::Display {
class LocalisedText;
}
namespace Quillory::Sprigo::UI::Effects {
class EffectDynamic;
}

namespace Korvane {

class OverlayVisibilityChanged : public Messaging::MessageOf<OverlayVisibilityChanged> {
public:
    auto SetVisible(bool value) { return Set(Visible, value); }
    bool Visible = false;
};

// Clicks become ScrubberControlMessage in the footer view.
class ScrubberControlButton : public Common::UI::Components::Inputs::SimpleButtonComponent {
    VELLOCH_CONFIGURE(Common::UI::Components::Inputs::SimpleButtonComponent)
};

class ToasterPopupComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    bool IsPopUp() const { return isPopUp; }
    void SetIsPopUp(bool value) {
        isPopUp = value;
        SetIsVisible(value);
    }

private:
    bool isPopUp = false;
};

// Starts hidden; each Play shows it and runs the movement on its object.
class ToasterPopupEffect : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    void Play();

protected:
    void Start() override;

private:
    engine::Ref<Quillory::Sprigo::UI::Effects::EffectDynamic> effect;
};

// The options carry the play states' names; the caption shows the chosen one's localised name.
class PlayStateDropdown : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    static constexpr const char* KeyPrefix = "Components.PlayState.";

    static const char* NameOf(PlayState state);
    static std::optional<PlayState> StateNamed(const std::string& name);

    engine::Dropdown* Dropdown() const;
    // The index of the one option with that text; -1 for none.
    int GetValue(const std::string& text) const;
    void SetValue(int index);
    // The play state the chosen option names, none for an option of no state's name.
    std::optional<PlayState> Chosen() const;
    // Raised with the index of each newly chosen option (by the user or by SetValue).
    engine::Event<int> OnValueChanged;

    engine::Ref<Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText> Caption;

protected:
    void CollectComponents() override;

private:
    void ShowCaption();

    engine::Ref<engine::Dropdown> dropdown;
};

} // namespace Korvane

namespace Korvane {

// The play/pause button's icon: "play" while the clock is paused, "pause" otherwise.
class PlayPauseIcon : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(PlaybackModel))

public:
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    engine::Ref<engine::GameObject> PlayIcon, PauseIcon;

protected:
    void AddListeners() override;
    void CommitProperties() override;
};

} // namespace Korvane
