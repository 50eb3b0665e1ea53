// The settings of a session page, in force for every reader at once; stored by the settings controller.
// Each setter stores only a changed value and then raises its event once. The model has no defaults of
// its own: they arrive with the first load.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "framework/values/Equality.h"

#include <optional>
#include <string>

namespace Korvane {

// Holds each setting in a private field with a getter, a chainable setter and an event. For flags
// and volumes the setter hands the event to Change, which raises it; the two optional strings are
// stored first and announced through their Dispatch method, because their events carry a plain
// string. Settings do not affect one another here, so a reader that needs several has to combine
// them itself.
class SettingsViewModel : public Framework::Model {
public:
    // The display-name key of the chosen viewport size; none (or empty) means automatic.
    const std::optional<std::string>& ViewportSize() const { return _viewportSize; }
    bool ShowSettings() const { return _showSettings; }
    // The volumes are returned as stored; neither the getters nor the setters limit their range.
    float TeamRadioVolume() const { return _teamRadioVolume; }
    float CommentaryVolume() const { return _commentaryVolume; }
    bool TeamRadioAutoPlay() const { return _teamRadioAutoPlay; }
    bool CommentaryEnabled() const { return _commentaryEnabled; }
    // This refers to the live field, so a caller that needs the old id after a later set has to
    // copy it.
    const std::optional<std::string>& SelectedCommentaryId() const { return _selectedCommentaryId; }
    bool HideStoppedCars() const { return _hideStoppedCars; }
    bool HideBlueFlags() const { return _hideBlueFlags; }
    bool AudioMuted() const { return _audioMuted; }
    // This is a constant with no field, setter or event behind it, so there is no change to listen
    // for.
    bool ShowCommentaryVolumePanel() const { return true; }

    SettingsViewModel& SetViewportSize(std::optional<std::string> value) {
        // The two-argument Change raises nothing itself; its result tells whether the value
        // changed and the event is due.
        if (Change(_viewportSize, std::move(value))) DispatchOnViewportSizeChanged();
        return *this;
    }
    SettingsViewModel& SetShowSettings(bool value) {
        // Here Change gets the event as well, so calling the Dispatch method too would announce
        // one change twice.
        Change(_showSettings, value, OnShowSettingsChanged);
        return *this;
    }
    SettingsViewModel& SetTeamRadioVolume(float value) {
        Change(_teamRadioVolume, value, OnTeamRadioVolumeChanged);
        return *this;
    }
    SettingsViewModel& SetCommentaryVolume(float value) {
        Change(_commentaryVolume, value, OnCommentaryVolumeChanged);
        return *this;
    }
    SettingsViewModel& SetTeamRadioAutoPlay(bool value) {
        Change(_teamRadioAutoPlay, value, OnTeamRadioAutoPlayChanged);
        return *this;
    }
    // Switching commentary off keeps the selected id and the volume, so both are still there when
    // it is switched on again.
    SettingsViewModel& SetCommentaryEnabled(bool value) {
        Change(_commentaryEnabled, value, CommentaryEnabledChanged);
        return *this;
    }
    SettingsViewModel& SetSelectedCommentaryId(std::optional<std::string> value) {
        // The id is stored before the event goes out, so a listener that calls
        // SelectedCommentaryId reads the new one.
        if (Change(_selectedCommentaryId, std::move(value))) DispatchOnSelectedCommentaryIdChanged();
        return *this;
    }
    SettingsViewModel& SetHideStoppedCars(bool value) {
        Change(_hideStoppedCars, value, OnHideStoppedCarsChanged);
        return *this;
    }
    SettingsViewModel& SetHideBlueFlags(bool value) {
        Change(_hideBlueFlags, value, OnHideBlueFlagsChanged);
        return *this;
    }
    // Muting leaves both volumes as they are, so nothing has to be restored afterwards. Whoever
    // plays sound has to read this flag besides the volume.
    SettingsViewModel& SetAudioMuted(bool value) {
        Change(_audioMuted, value, AudioMutedChanged);
        return *this;
    }

    // Raise an event again with the current value, changing nothing.
    void DispatchOnViewportSizeChanged() { OnViewportSizeChanged.Invoke(_viewportSize.value_or("")); }
    void DispatchOnShowSettingsChanged() { OnShowSettingsChanged.Invoke(_showSettings); }
    void DispatchOnTeamRadioVolumeChanged() { OnTeamRadioVolumeChanged.Invoke(_teamRadioVolume); }
    void DispatchOnCommentaryVolumeChanged() { OnCommentaryVolumeChanged.Invoke(_commentaryVolume); }
    void DispatchOnTeamRadioAutoPlayChanged() { OnTeamRadioAutoPlayChanged.Invoke(_teamRadioAutoPlay); }
    void DispatchCommentaryEnabledChanged() { CommentaryEnabledChanged.Invoke(_commentaryEnabled); }
    void DispatchOnSelectedCommentaryIdChanged() {
        // The setter announces through this method too, so a change to what is sent here affects
        // both ways. A listener cannot see from the argument that no id is set; the getter shows
        // it.
        OnSelectedCommentaryIdChanged.Invoke(_selectedCommentaryId.value_or(""));
    }
    void DispatchOnHideStoppedCarsChanged() { OnHideStoppedCarsChanged.Invoke(_hideStoppedCars); }
    void DispatchOnHideBlueFlagsChanged() { OnHideBlueFlagsChanged.Invoke(_hideBlueFlags); }
    void DispatchAudioMutedChanged() { AudioMutedChanged.Invoke(_audioMuted); }

    // The string passed is a temporary made for the call, so a listener that keeps it has to copy
    // it, not hold the reference.
    engine::Event<const std::string&> OnViewportSizeChanged;
    engine::Event<bool> OnShowSettingsChanged;
    engine::Event<float> OnTeamRadioVolumeChanged;
    engine::Event<float> OnCommentaryVolumeChanged;
    engine::Event<bool> OnTeamRadioAutoPlayChanged;
    engine::Event<bool> CommentaryEnabledChanged;
    engine::Event<const std::string&> OnSelectedCommentaryIdChanged;
    engine::Event<bool> OnHideStoppedCarsChanged;
    engine::Event<bool> OnHideBlueFlagsChanged;
    engine::Event<bool> AudioMutedChanged;

private:
    std::optional<std::string> _viewportSize;
    bool _showSettings = false;
    // These starting values count as current: setting a volume of 0 on a new model is no change
    // and raises no event. A reader therefore has to fetch the first state through the getters or
    // a Dispatch call.
    float _teamRadioVolume = 0;
    float _commentaryVolume = 0;
    bool _teamRadioAutoPlay = false;
    bool _commentaryEnabled = false;
    std::optional<std::string> _selectedCommentaryId;
    bool _hideStoppedCars = false;
    bool _hideBlueFlags = false;
    bool _audioMuted = false;
};

} // namespace Korvane
