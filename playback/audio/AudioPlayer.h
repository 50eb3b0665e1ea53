#pragma once
// Sounds one audio item at a time through the output on its own object: it mirrors the item's play
// state onto the output, hands it the item's clip, address and seek requests, and reports the end of a
// seek (OnSeekComplete). The playback controllers decide the item's state; a stream output's stop
// report returns a playing item to Stopped. The player listens to its item only while bound and
// enabled, so an item that outlives the player holds nothing of it. Main thread only.

#include "playback/audio/IAudioOutput.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <optional>

namespace Korvane::Audio {

class StreamAudioOutput;

class AudioPlayer : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    IAudioOutput* Output = nullptr;

    const std::shared_ptr<IAudioViewData>& Data() const { return data; }
    void SetData(std::shared_ptr<IAudioViewData> value);

    float Volume() const { return Output ? Output->Volume() : 0; }
    void SetVolume(float value) {
        if (Output) Output->SetVolume(value);
    }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void AddListeners(const std::shared_ptr<IAudioViewData>& audioViewData);
    void RemoveListeners(const std::shared_ptr<IAudioViewData>& audioViewData);

    void OnClipChanged(const AudioClipPtr& clip);
    void OnPlayingStateChanged(PlayingState playingState);
    void OnSeekPositionChanged(std::optional<float> position, std::int64_t totalDuration);
    void HandleOnStopped();
    virtual void OnSeekComplete() {}

    std::shared_ptr<IAudioViewData> data;

private:
    StreamAudioOutput* StreamOutput() const;
    std::shared_ptr<IAudioViewData> listenedTo_;
};

} // namespace Korvane::Audio
